// Tells the user that the schedule file cannot be written, once: further failures stay silent
// until a save succeeds again. The entries in memory keep the change either way.
#pragma once

#include <string>

// The message: the file, the reason for the errno value, and what the user can do about it.
std::string save_failure_text(const std::string& file, int error_number);

void report_save_result(bool saved, const char* file, int error_number);
