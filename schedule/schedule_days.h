// The Days value of an entry: the letters of its weekdays, Sunday first ("SMTWHFA").
#pragma once

#include "schedule/schedule.h"

// Sets the weekday of every day letter in text, in either case; other characters mean nothing.
void scan_schedule_days(const char* text, SCHED_S& entry);

constexpr int kDaysTextSize = 8;
void format_schedule_days(const SCHED_S& entry, char (&text)[kDaysTextSize]);
