// Started programs' output in the user's systemd journal, under the identifier "korvalen", so
// that `journalctl --user -t korvalen` shows it.
#pragma once

#include <string>
#include <sys/types.h>

namespace sys {

// A stream into the journal for a program's standard output and error, or -1 when there is no
// journal or it refuses the stream.
int open_journal_stream();

// The journal's stream protocol carries no fields of its own, so a start is told in an entry of
// its own: its message names the title, the process and the command line, and the fields
// KORVALEN_TITLE and KORVALEN_PID carry the first two. The output lines then follow under the
// same identifier.
void journal_program_start(const std::string& title, pid_t pid, const std::string& command_line);

} // namespace sys
