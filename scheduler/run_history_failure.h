// Tells the user once that the history of runs cannot be written: further failures stay silent
// until a write succeeds again. The box comes from a command posted to the main window, so no
// due entry waits behind it; scheduling goes on either way.
#pragma once

#include <string>

// The message: the file, the reason for the errno value, and what the user can do about it.
std::string run_history_failure_text(const std::string& file, int error_number);

// After each write to the history file.
void note_run_history_write(bool written, const std::string& file, int error_number);

// IDM_HISTORYFAILED: shows the message of the failure noted last.
void tell_run_history_failure();
