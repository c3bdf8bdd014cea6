/*
 * Builds the tip of each entry's box from two halves, the next run and the last record, and sets
 * it on the control. The wording works only from the entry, record and moment handed to it; the
 * show functions fetch these from TheSched, the run history and the clock. They do nothing without
 * the list panel, whose controls carry the tips.
 */
#include "scheduler/entry_tips.h"

#include "program/control_ids.h"
#include "program/globals.h"
#include "scheduler/moment_text.h"
#include "scheduler/next_run.h"
#include "scheduler/run_history.h"
#include "scheduler/run_record_words.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// Near days by name, as the user thinks of them; others by weekday and date.
std::string day_words(std::int32_t date, std::int32_t today)
{
    if (date == today)
        return "today";
    if (date == today + 1)
        return "tomorrow";
    // Dates are day counts, so neighbours differ by one across month and year ends too.
    if (date == today - 1)
        return "yesterday";
    return day_text(date);
}

std::string next_words(const SCHED_S& entry, CheckMoment now)
{
    // Tested before the days, so an entry that is switched off and also has no days is told as
    // switched off.
    if (entry.enabled == 0)
        return "Next: not scheduled, switched off";
    if (std::all_of(std::begin(entry.valid_days), std::end(entry.valid_days),
            [](std::uint8_t day) { return day == 0; }))
        return "Next: not scheduled, no days chosen";
    const std::optional<DueMoment> next = next_run(entry, now);
    if (!next)
        return "Next: not scheduled";
    return "Next: " + day_words(next->date, now.l_date) + ", " + clock_text(next->minute);
}

std::string last_words(const std::optional<RunRecord>& last, CheckMoment now)
{
    if (!last)
        return "Last: never run";
    // The day and time shown are those of the record's own time stamp, made local, not of the
    // moment the run was due.
    const CheckMoment at = moment_of(ClockLocalTime(last->at));
    return "Last: " + day_words(at.l_date, now.l_date) + " " + clock_text(at.total_t) + ", "
        + fate_words(*last);
}

CheckMoment moment_now() { return moment_of(ClockLocalTime(ClockTime())); }

void set_tip(int index, CheckMoment now)
{
    const std::string tip = entry_tip(TheSched[index], last_run_record(index), now);
    SetWindowTip(GetDlgItem(hDlgMAINDSP, kFirstProgramBox + index), tip.c_str());
}

} // namespace

std::string entry_tip(const SCHED_S& entry, const std::optional<RunRecord>& last, CheckMoment now)
{
    return next_words(entry, now) + ". " + last_words(last, now);
}

void show_entry_tip(int index)
{
    if (hDlgMAINDSP != 0 && index >= 0 && index < kEntryCount)
        set_tip(index, moment_now());
}

void show_entry_tips()
{
    if (hDlgMAINDSP == 0)
        return;
    // One moment serves all the tips, so midnight passing during the loop cannot make "today"
    // differ between them.
    const CheckMoment now = moment_now();
    for (int index = 0; index < kEntryCount; ++index)
        set_tip(index, now);
}
