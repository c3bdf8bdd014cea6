#include "scheduler/check_times.h"

#include "program/control_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "scheduler/alarm_sound.h"
#include "scheduler/due_moment.h"
#include "scheduler/entry_verdict.h"
#include "scheduler/run_history.h"
#include "scheduler/start_failure.h"

#include <cstdio>

namespace {

// Both boxes of the check come unasked, often while the user works in another program: as
// alerts they cannot be missed or typed away.
void sound_alarm(int index, const SCHED_S& entry, DueMoment due)
{
    sndPlaySound(alarm_sound_name(entry.program), SND_ASYNC | SND_NOSTOP);
    expect_alarm_shown(index, due);
    const int answer = MessageBox(
        hWndMain, entry.title, "Korvalen ALARM", MB_OK | MB_ICONEXCLAMATION | MB_ALERT);
    record_alarm_closed(index, due, answer != 0);
    // A null name stops the sound, so closing the box also silences an alarm still playing.
    sndPlaySound(nullptr, SND_NOSTOP);
}

void start_program(int index, const SCHED_S& entry, DueMoment due)
{
    if (const HWND screen_saver = FindWindow("WindowsScreenSaverClass", nullptr))
        PostMessage(screen_saver, WM_DESTROY, 0, 0);
    const UINT result = WinExec(entry.program, SW_SHOW);
    // WinExec gives no process id.
    if (result >= 32)
        record_started(index, due, 0);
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
// boxes below passes it over.
void fire_entry(int index, CheckMoment now)
{
    SCHED_S& entry = TheSched[index];
    mark_turn(entry, now);
    if (entry.skip_next == 1) {
        entry.skip_next = 0;
        record_skipped(index, due_moment_of(entry, now));
        SaveSchedule();
        return;
    }
    if (entry.run_once == 1) {
        entry.enabled = 0;
        SaveSchedule();
        if (hDlgMAINDSP != 0)
            CheckDlgButton(hDlgMAINDSP, kFirstProgramBox + index, 0);
    }
    if (entry.alarm_only != 0)
        sound_alarm(index, entry, due_moment_of(entry, now));
    else
        start_program(index, entry, due_moment_of(entry, now));
}

} // namespace

// Entries are read from TheSched afresh on each turn: a box opened for one entry runs nested
// checks, which may fire and mark later entries, before the next entry is looked at.
void CheckTimes(std::int16_t run_pgm)
{
    const CheckMoment now = moment_of(ClockLocalTime(ClockTime()));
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
            break;
        }
    }
}
