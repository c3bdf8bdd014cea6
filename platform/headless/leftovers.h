// What a test left running when its test bed ends: windows, timers, open message boxes and
// started programs. A test ends with all of them gone, as libuv's tests end with an empty loop.
#pragma once

#include <string>
#include <vector>

namespace headless {

// The programs started before the bed began, which are not its leftovers.
using ProgramIds = std::vector<int>;
ProgramIds running_programs();

// One line per kind of leftover; empty when nothing is left. Programs get a short grace time
// to end, since they run outside the virtual clock.
std::vector<std::string> leftovers(int open_boxes, const ProgramIds& running_before);

} // namespace headless
