// Started programs' output in the user's systemd journal, under the identifier "korvalen", so
// that `journalctl --user -t korvalen` shows it.
#pragma once

#include <string>
#include <sys/types.h>

namespace sys {

// A stream into the journal for a program's standard output and error, or -1 when there is no
// journal or it refuses the stream.
int open_journal_stream();

// The journal's stream protocol carries no fields of the writer's choosing, so a start is told in
// an entry of its own: its message names the title, the process and the command line, and the
// fields KORVALEN_TITLE and KORVALEN_PID carry the first two. The output lines follow under the
// same identifier, and the journal stamps each with the _PID of the process that wrote it, so
// `journalctl -t korvalen _PID=N + KORVALEN_PID=N` shows one run with its title.
void journal_program_start(const std::string& title, pid_t pid, const std::string& command_line);

} // namespace sys
