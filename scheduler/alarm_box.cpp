#include "scheduler/alarm_box.h"

#include "program/globals.h"
#include "schedule/schedule.h"
#include "scheduler/alarm_ringing.h"
#include "scheduler/alarm_sound.h"
#include "scheduler/run_history.h"
#include "scheduler/snoozes.h"

namespace {

// An entry changed into a program while its alarm was snoozed still rings as an alarm.
std::string sound_of(const SCHED_S& entry)
{
    return entry.alarm_only != 0 ? alarm_sound_name(entry.program) : "SystemDefault";
}

} // namespace

// The box comes unasked, often while the user works in another program: as an alert it cannot
// be missed or typed away.
void sound_alarm(int index, DueMoment due, const std::string& title)
{
    const int ring = start_ringing(sound_of(TheSched[index]));
    expect_alarm_shown(index, due, title);
    const int answer = MessageBox(hWndMain, title.c_str(), "Korvalen ALARM",
        MB_OK | MB_ICONEXCLAMATION | MB_ALERT | MB_SNOOZE);
    stop_ringing(ring);
    if (answer == IDSNOOZE)
        snooze_alarm(index, due, title);
    else
        record_alarm_closed(index, due, answer != 0);
}
