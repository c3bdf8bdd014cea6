// Timers: WM_TIMER is made when the queue is empty and a timer's deadline has passed.
#pragma once

#include "platform/api/types.h"

#include <cstdint>
#include <optional>

namespace core {

// The earliest deadline of all timers on the monotonic clock, if any.
std::optional<std::int64_t> next_timer_deadline();
// Fills msg with WM_TIMER for the earliest due timer; with remove, the timer starts a new period.
bool due_timer_message(MSG* msg, std::int64_t now_ms, bool remove);

} // namespace core
