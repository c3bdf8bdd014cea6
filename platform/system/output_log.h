// The log of started programs' output in Korvalen's state folder, used when there is no journal.
// It is bounded: a log that has reached the limit becomes the one old log, and a new one begins.
#pragma once

#include <string>
#include <sys/types.h>

namespace sys {

constexpr off_t kOutputLogLimitBytes = off_t { 1024 } * 1024;

// program-output.log in `folder`; the old log is the same name with ".1".
std::string output_log_path(const std::string& folder);

// The log, open for appending, made with the folder when missing; a full log is first moved to
// the old log's place. -1 when the folder or the file cannot be made.
int open_output_log(const std::string& folder);

// One line, stamped with the local time, that names the program whose output follows it.
void log_program_start(
    int log, const std::string& title, pid_t pid, const std::string& command_line);

} // namespace sys
