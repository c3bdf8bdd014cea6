/*
 * Saves all five entries before LoadSchedule resets their last turns, then puts back only the two
 * last-turn fields.
 */
#include "schedule/schedule.h"

void ReloadSchedule()
{
    SCHED_S turns[kEntryCount];
    for (int index = 0; index < kEntryCount; ++index)
        turns[index] = TheSched[index];
    LoadSchedule();
    for (int index = 0; index < kEntryCount; ++index) {
        TheSched[index].day_last_ran = turns[index].day_last_ran;
        TheSched[index].date_last_ran = turns[index].date_last_ran;
    }
}
