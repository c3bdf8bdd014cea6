// The end of a program the time check started. A failure is told in a desktop notification,
// which waits to be seen, never in a box that piles up while nobody is there.
#pragma once

#include "platform/win16.h"
#include "scheduler/started_runs.h"

#include <string>

// How a failed program ended: "ended with exit code 3", "was ended by SIGKILL"; empty for a
// program that returned 0.
std::string failure_text(const PROGRAMEND& end);

// A started program has ended: `run` says which entry started it, `end` how it ended.
void program_ended(const StartedRun& run, const PROGRAMEND& end);

// WM_PROGRAMEND at the main window, lParam the process id: the run and the end of the program
// that has ended go to program_ended.
LRESULT on_program_end(LPARAM process_id);
