/*
 * Converts an entry's time between text and its fields, the hour staying on the 12-hour clock
 * beside a separate pm flag.
 */
#include "schedule/schedule_time.h"

#include <cstdio>

void scan_schedule_time(const char* text, SCHED_S& entry)
{
    int hour = entry.hour;
    int min = entry.min;
    char after_minutes = '\0';
    std::sscanf(text, "%d:%d%c", &hour, &min, &after_minutes);
    entry.hour = static_cast<std::int16_t>(hour);
    entry.min = static_cast<std::int16_t>(min);
    // Nothing clears pm here: "06:05AM" leaves it as it was.
    if (after_minutes == 'P')
        entry.pm = 1;
}

void format_schedule_time(const SCHED_S& entry, char (&text)[kTimeTextSize])
{
    std::snprintf(
        text, sizeof text, "%02d:%02d%s", entry.hour, entry.min, entry.pm == 1 ? "PM" : "AM");
}
