// The time check: fires the entries that are due.
#pragma once

#include <cstdint>

// run_pgm 0: start-up mode, marks entries whose minute has passed; otherwise run mode.
void CheckTimes(std::int16_t run_pgm);
