// Reaps the programs that WinExec starts, so that none is left a zombie however many run.
#pragma once

#include <functional>
#include <sys/types.h>
#include <vector>

namespace sys {

// Takes charge of a started child: it is reaped as soon as it ends. Only this child is waited
// for, never "any child", and SIGCHLD is left alone, because Qt (QProcess) and other code may
// own both. on_end, when given, gets the child's wait status on the reaper's thread.
void reap_when_done(pid_t child, std::function<void(int wait_status)> on_end = {});

// The started children that have not ended yet.
std::vector<pid_t> running_children();

} // namespace sys
