// How a started program ended, as its wait status tells it.
#pragma once

#include "platform/api/exec.h"

#include <sys/types.h>

namespace sys {

PROGRAMEND program_end(pid_t pid, int wait_status, DWORD run_ms);

} // namespace sys
