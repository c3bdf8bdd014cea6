// When the real program's first timer tick comes: at the next second :00 or :30 of the wall
// clock, at most 30 seconds after it starts. An entry set for the minute 30 seconds on is left
// alone by the start-up check and fired by that tick, which falls in its minute or the next.
#pragma once

#include <chrono>
#include <string>

namespace desktop {

// Room for a machine busy with the parallel headless tests; the rest is the tick's 30 seconds at
// most.
constexpr std::chrono::seconds kFirstTickTimeout { 50 };

// The entry time ("hh:mmAM", as the schedule file holds it) of the minute in which the first
// tick of a program started now falls.
std::string first_tick_time();

} // namespace desktop
