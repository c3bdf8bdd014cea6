// Snoozed alarms. Snooze puts an alarm off for the snooze time (SnoozeMinutes); it comes back
// then as the same alarm with the title it had, urgent and ringing again, on a timer of its own
// that follows the wall clock. Each snooze is recorded in the set's history with the time it
// comes back, so that a later start rings those still to come at their time and tells those
// whose time passed while Korvalen was not running as missed, never rung late.
#pragma once

#include "platform/win16.h"
#include "scheduler/due_moment.h"

#include <ctime>
#include <string>

// The main window's timer that brings snoozed alarms back.
constexpr UINT kSnoozeTimerId = 1235;

// A snooze that comes back later than this after its time (the computer slept, the clock was
// set forward) is told as missed, as the time check's five-minute window would.
constexpr std::time_t kSnoozeLateLimit_s = std::time_t { 5 } * 60;

// The box of entry `index`'s alarm for `due`, showing `title`, was answered with Snooze.
void snooze_alarm(int index, DueMoment due, const std::string& title);
// WM_TIMER kSnoozeTimerId: the first snoozed alarm whose time has come goes off; another one
// due as well follows at once, from the loop its box runs.
void bring_back_snoozes();
// The wall clock moved on without the timer (a wake from sleep): the snoozes are looked at
// again at once, from the loop.
void recheck_snoozes();
// At start-up, once the history is open and the runs missed while away are found.
void restore_snoozes();
