// The time check's timer: a tick at seconds :00 and :30 of the wall clock, every 30 seconds,
// so that an entry due in a minute is checked in that minute's first second. The timer keeps to
// the monotonic clock, so each tick aims at the next one afresh, which also keeps the ticks that
// follow a check a box held up on the wall clock; a set clock (WM_TIMECHANGE) and a wake from
// sleep, which the monotonic clock does not count, aim it at once. Where no one tells of a set
// clock, the tick after it aims the timer.
#pragma once

#include "platform/win16.h"

#include <cstdint>

constexpr UINT kCheckTimerId = 1234;
constexpr std::int64_t kCheckInterval_ms = 30000;

// How long to wait from the wall clock time wall_ms for the next :00 or :30; a whole interval
// when wall_ms is on one, since that tick is the present one.
std::int64_t ms_to_next_tick(std::int64_t wall_ms);

// Whether a tick at wall_ms came so early that its check belongs to the next tick's second.
bool tick_is_early(std::int64_t wall_ms);

// Sets the timer for the next tick; false when no timer can be had.
bool aim_check_timer();
