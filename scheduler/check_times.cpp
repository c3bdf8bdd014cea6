#include "scheduler/check_times.h"

#include "program/control_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "scheduler/alarm_box.h"
#include "scheduler/deferred_save.h"
#include "scheduler/due_moment.h"
#include "scheduler/entry_verdict.h"
#include "scheduler/run_history.h"
#include "scheduler/start_failure.h"
#include "scheduler/started_runs.h"

#include <cstdio>

namespace {

// The status box comes unasked, often while the user works in another program: as an alert
// it cannot be missed or typed away.
void start_program(int index, const SCHED_S& entry, DueMoment due)
{
    if (const HWND screen_saver = FindWindow("WindowsScreenSaverClass", nullptr))
        PostMessage(screen_saver, WM_DESTROY, 0, 0);
    DWORD process_id = 0;
    const UINT result = start_run(index, entry, &process_id);
    if (result >= 32)
        record_started(index, due, process_id);
    else
        record_not_started(index, due, result);
    if (result < 32) {
        // The status line as it always was, then what the user needs to mend it.
        std::snprintf(szString, sizeof szString, "WinExec status = %u\n%s", result,
            start_failure_line(entry, result).c_str());
        MessageBox(hWndMain, szString, nullptr, MB_OK | MB_ALERT);
    }
}

void mark_turn(SCHED_S& entry, CheckMoment now)
{
    entry.day_last_ran = now.l_day;
    entry.date_last_ran = now.l_date;
}

// The entry is marked for today before anything else, so a check nested inside one of the
// boxes below passes it over. Its change is saved from the loop once the run has begun: the
// alarm's box runs the loop, and so does the status box of a program that did not start.
void fire_entry(int index, CheckMoment now)
{
    SCHED_S& entry = TheSched[index];
    mark_turn(entry, now);
    if (entry.skip_next == 1) {
        entry.skip_next = 0;
        record_skipped(index, due_moment_of(entry, now));
        defer_save();
        return;
    }
    if (entry.run_once == 1) {
        entry.enabled = 0;
        defer_save();
        if (hDlgMAINDSP != 0)
            CheckDlgButton(hDlgMAINDSP, kFirstProgramBox + index, 0);
    }
    if (entry.alarm_only != 0)
        sound_alarm(index, due_moment_of(entry, now), entry.title);
    else
        start_program(index, entry, due_moment_of(entry, now));
}

CheckMoment moment_now() { return moment_of(ClockLocalTime(ClockTime())); }

// Checks begun in this process. A check that finds the count grown once an entry's box closes
// knows that checks nested in the box have judged the entries after it.
unsigned g_checks_begun = 0;

} // namespace

// Entries are read from TheSched afresh on each turn: a box opened for one entry runs nested
// checks, which may fire and mark later entries, before the next entry is looked at.
void CheckTimes(std::int16_t run_pgm)
{
    const unsigned begun = ++g_checks_begun;
    const CheckMoment now = moment_now();
    const CheckMode mode = run_pgm == 0 ? CheckMode::StartUp : CheckMode::Run;
    for (int index = 0; index < kEntryCount; ++index) {
        switch (judge_entry(TheSched[index], now, mode)) {
        case EntryVerdict::PassOver:
            break;
        case EntryVerdict::MarkPast:
            mark_turn(TheSched[index], now);
            break;
        case EntryVerdict::Fire:
            fire_entry(index, now);
            // A box kept open into another day: what was due at `now` is a day late, and the
            // nested checks have judged every entry on each day since.
            if (g_checks_begun != begun && moment_now().l_date != now.l_date)
                return;
            break;
        }
    }
}
