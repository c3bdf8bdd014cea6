// Reaps the programs that WinExec starts, so that none is left a zombie however many run.
#pragma once

#include <sys/types.h>
#include <vector>

namespace sys {

// Takes charge of a started child: it is reaped as soon as it ends. Only this child is waited
// for, never "any child", and SIGCHLD is left alone, because Qt (QProcess) and other code may
// own both.
void reap_when_done(pid_t child);

// The started children that have not ended yet.
std::vector<pid_t> running_children();

} // namespace sys
