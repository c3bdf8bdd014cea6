// The second line of the box that reports a program that did not start: which entry, which
// command, why, and what the user can do about it.
#pragma once

#include "platform/win16.h"
#include "schedule/schedule.h"

#include <string>

// WinExec's error result (below 32) in words: "not found", "permission denied", ...
std::string start_failure_reason(UINT result);
// One line that names the entry's title, its command and the reason.
std::string start_failure_line(const SCHED_S& entry, UINT result);
