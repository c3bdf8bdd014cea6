/*
 * Defines the entries in memory and the reset of their last turns.
 */
#include "schedule/schedule.h"

SCHED_S TheSched[kEntryCount];
std::int16_t nSchedule = 1;

void forget_last_turn(SCHED_S& entry)
{
    entry.day_last_ran = kNoDay;
    entry.date_last_ran = kNoDate;
}
