/*
 * Builds the terminal's text from the run history on disk and the entries loaded into the global
 * TheSched. Listing the entries reads the history first and keeps each entry's newest record; it
 * then loads the set and uses those records both to mark the entries that had their turn today and
 * to print their last fate. Listing the history loads no entries. A history that cannot be read
 * ends either listing with exit code 1.
 */
#include "app/console_listing.h"

#include "program/globals.h"
#include "schedule/schedule_days.h"
#include "scheduler/moment_text.h"
#include "scheduler/next_run.h"
#include "scheduler/run_history.h"
#include "scheduler/run_record_words.h"
#include "scheduler/text_columns.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t kOnColumn = 3;
constexpr std::size_t kTimeColumn = 8; // "12:05 PM"
constexpr std::size_t kDaysColumn = 7;
constexpr std::size_t kDueColumn = 19; // "Wed 30 Sep 12:05 PM"

CheckMoment now_moment() { return moment_of(ClockLocalTime(ClockTime())); }

std::string recorded_at(std::time_t when)
{
    const CheckMoment local = moment_of(ClockLocalTime(when));
    return due_text({ local.l_date, local.total_t });
}

// A record of today's due moment means the entry has had its turn today, as the copy that runs
// the set remembers.
void note_turn_today(SCHED_S& entry, const std::optional<RunRecord>& last, CheckMoment now)
{
    // The marks go into the entry itself, so they must be set before entry_line asks next_run
    // about it.
    if (last && last->due == due_moment_of(entry, now)) {
        entry.day_last_ran = now.l_day;
        entry.date_last_ran = now.l_date;
    }
}

std::string cannot_read(std::int16_t set, const RunHistoryRead& history)
{
    return "korvalen: cannot read the history of set " + std::to_string(set) + " in " + history.path
        + ": " + std::strerror(history.error_number) + "\n";
}

// The set's entries from the schedule file, as a copy that runs it would load them.
void load_set(const std::string& schedule_file, std::int16_t set)
{
    // LoadSchedule takes no arguments, so the file and the set go into the globals before the
    // call.
    std::snprintf(szIniFile, sizeof szIniFile, "%s", schedule_file.c_str());
    nSchedule = set;
    LoadSchedule();
}

} // namespace

std::string entry_line(
    int index, const SCHED_S& entry, const std::optional<RunRecord>& last, CheckMoment now)
{
    char days[kDaysTextSize];
    format_schedule_days(entry, days);
    const std::optional<DueMoment> next = next_run(entry, now);
    // A column with nothing to show gets "-" and is padded all the same, so the columns after it
    // stay in line. The entry at index 0, due at minute 1085, starts with "1" and shows "6:05 PM".
    return std::to_string(index + 1) + "  " + padded(entry.title, kTitleColumn) + "  "
        + padded(entry.enabled != 0 ? "on" : "off", kOnColumn) + "  "
        + padded(clock_text(scheduled_minute(entry)), kTimeColumn) + "  "
        + padded(days[0] != '\0' ? days : "-", kDaysColumn)
        + "  next: " + padded(next ? due_text(*next) : "-", kDueColumn)
        + "  last: " + (last ? recorded_at(last->at) + ", " + fate_words(*last) : "-");
}

ConsoleAnswer list_entries(const std::string& schedule_file, std::int16_t set)
{
    // Asks for as many records as the file holds between two trims, since an entry's last run may
    // lie far behind the runs of the others.
    const RunHistoryRead history
        = read_run_history(schedule_file.c_str(), set, kKeptRunRecords + kRunRecordTrimSlack);
    if (!history.read)
        return { cannot_read(set, history), 1 };
    std::array<std::optional<RunRecord>, kEntryCount> last;
    for (const RunRecord& record : history.records) {
        // Records count entries from 1, the array from 0. They come newest first, so the first one
        // met for an entry stays: of records for entries 3, 1 and 3, the first fills last[2] and
        // the third is passed over.
        std::optional<RunRecord>& newest = last[static_cast<std::size_t>(record.entry - 1)];
        if (!newest)
            newest = record;
    }
    load_set(schedule_file, set);
    // One moment serves all the lines, so a minute that turns during the listing cannot make them
    // disagree.
    const CheckMoment now = now_moment();
    std::string text;
    for (int index = 0; index < kEntryCount; ++index) {
        SCHED_S& entry = TheSched[index];
        note_turn_today(entry, last[static_cast<std::size_t>(index)], now);
        text += entry_line(index, entry, last[static_cast<std::size_t>(index)], now) + "\n";
    }
    return { text, 0 };
}

ConsoleAnswer list_history(const std::string& schedule_file, std::int16_t set, std::size_t count)
{
    const RunHistoryRead history = read_run_history(schedule_file.c_str(), set, count);
    if (!history.read)
        return { cannot_read(set, history), 1 };
    // An empty history is an answer, not a failure, so the exit code is 0.
    if (history.records.empty())
        return { "No runs of set " + std::to_string(set) + " are recorded yet (" + history.path
                + ").\n",
            0 };
    std::string text;
    for (const RunRecord& record : history.records)
        text += history_line(record) + "\n";
    return { text, 0 };
}
