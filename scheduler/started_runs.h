// The programs the time check started that have not ended yet: which entry started each, and
// under what title, as it was at the start (the entry may be changed while its program runs).
#pragma once

#include "platform/win16.h"
#include "schedule/schedule.h"

#include <cstdint>
#include <string>

struct StartedRun {
    std::int16_t index = 0; // of the entry in TheSched
    std::string title;
    DWORD process_id = 0;
};

// Starts entry `index`'s program as WinExec does (same result) and keeps its run until the main
// window hears of its end (WM_PROGRAMEND); the program's output goes under the entry's title, or
// "Program 1" to "Program 5" for an entry without one. *process_id, when asked for, is set on
// success.
UINT start_run(int index, const SCHED_S& entry, DWORD* process_id = nullptr);

// Takes the run of a program that has ended; false when the time check did not start it.
bool take_started_run(DWORD process_id, StartedRun* run);
