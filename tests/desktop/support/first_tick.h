// When the real program's first timer tick comes: 30 seconds after it starts. An entry set for
// the minute of that tick is left alone by the start-up check and fired by the tick.
#pragma once

#include <chrono>
#include <string>

namespace desktop {

// Room for a machine busy with the parallel headless tests; the rest is the tick's 30 seconds.
constexpr std::chrono::seconds kFirstTickTimeout { 50 };

// The entry time ("hh:mmAM", as the schedule file holds it) of the minute in which the first
// tick of a program started now falls.
std::string first_tick_time();

} // namespace desktop
