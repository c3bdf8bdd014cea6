#include "schedule/schedule.h"

SCHED_S TheSched[kEntryCount];
std::int16_t nSchedule = 1;
