// The Time value of an entry: "06:05PM" for 6:05 PM.
#pragma once

#include "schedule/schedule.h"

// Scans "%d:%d%c" into hour, min and pm: only an upper-case 'P' directly after the minutes
// means PM. Fields that do not scan stay as they are (zero after a load has cleared them).
void scan_schedule_time(const char* text, SCHED_S& entry);

constexpr int kTimeTextSize = 32; // room for any two 16-bit numbers
void format_schedule_time(const SCHED_S& entry, char (&text)[kTimeTextSize]);
