#include "scheduler/run_history.h"

#include "program/globals.h"
#include "schedule/schedule.h"
#include "scheduler/entry_tips.h"
#include "scheduler/run_history_failure.h"
#include "scheduler/start_failure.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

namespace {

// The most lines a set's file holds between two trims.
constexpr std::size_t kMostLines = kKeptRunRecords + kRunRecordTrimSlack;

struct OpenAlarm {
    int index;
    DueMoment due;
    std::string title;
    bool shown = false;
};

struct StartedProgram {
    std::int64_t pid;
    RunRecord started;
};

struct RunHistory {
    std::optional<RunRecordFile> file;
    std::size_t lines_on_file = 0;
    std::array<std::optional<RunRecord>, kEntryCount> last;
    std::vector<OpenAlarm> open_alarms;
    std::vector<StartedProgram> running;
    std::vector<RunRecord> standing_snoozes;
};

RunHistory g_history;

void note_result(bool done)
{
    const RunRecordFile& file = *g_history.file;
    note_run_history_write(done, file.path(), file.error_number());
}

// The records of the lines, newest first, and whether every line was one.
std::vector<RunRecord> parse_lines(const std::vector<std::string>& lines, bool* all_parsed)
{
    std::vector<RunRecord> records;
    records.reserve(lines.size());
    for (const std::string& line : lines) {
        if (std::optional<RunRecord> record = parse_run_record(line))
            records.push_back(std::move(*record));
        else if (all_parsed)
            *all_parsed = false;
    }
    return records;
}

// Reads more lines while garbled ones keep the records short of `count`.
std::vector<RunRecord> newest_of(const RunRecordFile& file, std::size_t count, bool& read)
{
    std::size_t asked = std::min(count, kMostLines);
    for (;;) {
        RunRecordFile::Tail tail = file.newest(asked);
        read = tail.read != FALSE;
        std::vector<RunRecord> records = parse_lines(tail.lines, nullptr);
        const bool more_on_file = tail.lines.size() == asked && !tail.all_lines;
        if (records.size() >= count || !more_on_file || asked == kMostLines) {
            if (records.size() > count)
                records.resize(count);
            return records;
        }
        asked = std::min(asked * 2, kMostLines);
    }
}

// The newest records that parse, oldest first, as the whole file.
void trim()
{
    RunRecordFile& file = *g_history.file;
    const RunRecordFile::Tail tail = file.newest(kKeptRunRecords);
    if (!tail.read) {
        note_result(false);
        return;
    }
    std::vector<std::string> kept;
    kept.reserve(tail.lines.size());
    for (auto line = tail.lines.rbegin(); line != tail.lines.rend(); ++line) {
        if (parse_run_record(*line))
            kept.push_back(*line);
    }
    note_result(file.replace(kept) != FALSE);
    // A trim that failed is tried again once the file has grown by its slack once more, not at
    // every check.
    g_history.lines_on_file = kept.size();
}

// The newest record of each recent moment decides whether a snooze of it still stands.
void find_standing_snoozes(const std::vector<RunRecord>& newest_first)
{
    const std::time_t since = ClockTime() - kSnoozesLookedBack_s;
    // Entry, date and minute.
    std::set<std::tuple<int, std::int32_t, std::int16_t>> decided;
    for (const RunRecord& record : newest_first) {
        if (record.at < since
            || !decided.insert({ record.entry, record.due.date, record.due.minute }).second)
            continue;
        if (record.fate == RunFate::Snoozed)
            g_history.standing_snoozes.push_back(record);
    }
}

} // namespace

void open_run_history()
{
    g_history = {};
    RunRecordFile& file = g_history.file.emplace(szIniFile, nSchedule);
    const RunRecordFile::Tail tail = file.newest(kMostLines + 1);
    bool all_parsed = true;
    std::vector<RunRecord> records = parse_lines(tail.lines, &all_parsed);
    find_standing_snoozes(records);
    for (RunRecord& record : records) {
        std::optional<RunRecord>& last = g_history.last[static_cast<std::size_t>(record.entry - 1)];
        if (!last)
            last = std::move(record);
    }
    g_history.lines_on_file = tail.lines.size();
    if (!tail.read) {
        note_result(false);
        return;
    }
    if (!tail.all_lines || !all_parsed || tail.lines.size() > kMostLines)
        trim();
    else
        note_result(file.prepare() != FALSE);
}

RunRecord new_run_record(int index, RunFate fate, DueMoment due)
{
    RunRecord record;
    record.fate = fate;
    record.at = ClockTime();
    record.entry = index + 1;
    record.due = due;
    record.title = TheSched[index].title;
    return record;
}

void add_run_record(const RunRecord& record)
{
    if (!g_history.file)
        return;
    const bool appended = g_history.file->append(format_run_record(record)) != FALSE;
    note_result(appended);
    if (appended)
        ++g_history.lines_on_file;
    g_history.last[static_cast<std::size_t>(record.entry - 1)] = record;
    show_entry_tip(record.entry - 1);
    const bool starts = record.fate == RunFate::Started || record.fate == RunFate::RunNow
        || record.fate == RunFate::CaughtUp;
    if (starts && record.pid > 0)
        g_history.running.push_back({ record.pid, record });
}

void record_started(int index, DueMoment due, std::int64_t pid)
{
    RunRecord record = new_run_record(index, RunFate::Started, due);
    record.pid = pid;
    add_run_record(record);
}

void record_not_started(int index, DueMoment due, UINT error)
{
    RunRecord record = new_run_record(index, RunFate::NotStarted, due);
    record.start_error = error;
    record.start_reason = start_failure_reason(error);
    add_run_record(record);
}

void record_skipped(int index, DueMoment due)
{
    add_run_record(new_run_record(index, RunFate::Skipped, due));
}

void expect_alarm_shown(int index, DueMoment due, const std::string& title)
{
    g_history.open_alarms.push_back({ index, due, title });
}

namespace {

void write_shown(OpenAlarm& alarm)
{
    RunRecord record = new_run_record(alarm.index, RunFate::AlarmShown, alarm.due);
    record.title = alarm.title;
    alarm.shown = true;
    add_run_record(record);
}

} // namespace

void record_alarms_shown()
{
    for (OpenAlarm& alarm : g_history.open_alarms) {
        if (!alarm.shown)
            write_shown(alarm);
    }
}

namespace {

// The open alarm's title, once it is recorded as shown and no longer open; none when it was not
// expected.
std::optional<std::string> close_open_alarm(int index, DueMoment due)
{
    auto& alarms = g_history.open_alarms;
    const auto found = std::find_if(alarms.begin(), alarms.end(),
        [&](const OpenAlarm& alarm) { return alarm.index == index && alarm.due == due; });
    if (found == alarms.end())
        return std::nullopt;
    if (!found->shown)
        write_shown(*found);
    std::string title = found->title;
    alarms.erase(found);
    return title;
}

} // namespace

void record_alarm_closed(int index, DueMoment due, bool answered)
{
    const std::optional<std::string> title = close_open_alarm(index, due);
    if (!title || !answered)
        return;
    RunRecord record = new_run_record(index, RunFate::AlarmAnswered, due);
    record.title = *title;
    add_run_record(record);
}

void record_alarm_snoozed(int index, DueMoment due, std::time_t until)
{
    const std::optional<std::string> title = close_open_alarm(index, due);
    if (!title)
        return;
    RunRecord record = new_run_record(index, RunFate::Snoozed, due);
    record.title = *title;
    record.until = until;
    add_run_record(record);
}

void record_program_end(std::int64_t pid, const ProgramEnd& end)
{
    auto& running = g_history.running;
    const auto found = std::find_if(running.begin(), running.end(),
        [pid](const StartedProgram& program) { return program.pid == pid; });
    if (found == running.end())
        return;
    RunRecord record = found->started;
    running.erase(found);
    record.fate = RunFate::Ended;
    record.at = ClockTime();
    record.pid = 0;
    record.end = end;
    add_run_record(record);
}

void keep_run_history_bounded()
{
    if (g_history.file && g_history.lines_on_file > kMostLines)
        trim();
}

std::vector<RunRecord> newest_run_records(std::size_t count)
{
    if (!g_history.file)
        return {};
    bool read = true;
    return newest_of(*g_history.file, count, read);
}

const std::vector<RunRecord>& standing_snoozes() { return g_history.standing_snoozes; }

const std::optional<RunRecord>& last_run_record(int index)
{
    return g_history.last[static_cast<std::size_t>(index)];
}

RunHistoryRead read_run_history(LPCSTR schedule_file, int set, std::size_t count)
{
    const RunRecordFile file(schedule_file, set);
    RunHistoryRead history;
    history.records = newest_of(file, count, history.read);
    history.path = file.path();
    history.error_number = file.error_number();
    return history;
}
