/*
 * Turns the letters of a Days text into an entry's seven weekday flags and back, a letter's place
 * in kDayLetters being its weekday.
 */
#include "schedule/schedule_days.h"

void scan_schedule_days(const char* text, SCHED_S& entry)
{
    for (const char* p = text; *p; ++p) {
        char letter = (*p >= 'a' && *p <= 'z') ? static_cast<char>(*p - 'a' + 'A') : *p;
        for (int day = 0; day < 7; ++day) {
            // Flags are only set, never cleared, so days set before the call stay set.
            if (kDayLetters[day] == letter)
                entry.valid_days[day] = 1;
        }
    }
}

void format_schedule_days(const SCHED_S& entry, char (&text)[kDaysTextSize])
{
    int length = 0;
    for (int day = 0; day < 7; ++day) {
        if (entry.valid_days[day] == 1)
            text[length++] = kDayLetters[day];
    }
    text[length] = '\0';
}
