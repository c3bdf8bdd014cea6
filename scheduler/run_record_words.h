// A run record in plain words, for the command line, the program list and the history.
#pragma once

#include "scheduler/run_record.h"

#include <string>

// What became of the run: "started (process 4242)", "ended with exit code 3 after 2 s", "was
// ended by SIGKILL after 5 min 3 s", "could not start: not found (WinExec status 2)", ...
std::string fate_words(const RunRecord& record);

// One line of the history: when, the entry's number and title, and its fate.
// "Mon 21 Dec 2026 6:05:02 PM   1  Backup                 ended with exit code 0 after 2 s"
std::string history_line(const RunRecord& record);
