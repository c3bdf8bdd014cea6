// Tells the user that the schedule file cannot be written, once: further failures stay silent
// until a save succeeds again. The entries in memory keep the change either way.
#pragma once

void report_save_result(bool saved, const char* file, int error_number);
