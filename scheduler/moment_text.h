// Dates and times as the user reads them: "6:05 PM", "Mon 28 Dec", "Mon 21 Dec 2026 6:05:02 PM".
#pragma once

#include "scheduler/due_moment.h"

#include <cstdint>
#include <ctime>
#include <string>

// A minute of the day on the 12-hour clock: "12:00 AM" is midnight, "6:05 PM".
std::string clock_text(int minute_of_day);
// A local date in days since 1970-01-01: "Mon 28 Dec".
std::string day_text(std::int32_t date);
// "Mon 28 Dec 6:05 PM".
std::string due_text(DueMoment due);
// An instant in local time, to the second: "Mon 21 Dec 2026 6:05:02 PM".
std::string instant_text(std::time_t when);
// How long something took: "250 ms", "12 s", "5 min 3 s", "2 h 5 min".
std::string duration_text(std::int64_t ms);
