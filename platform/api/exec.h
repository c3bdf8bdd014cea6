// Starting programs.
#pragma once

#include "platform/api/types.h"

// Starts a command line without a shell and returns at once: 32 or more on success, else an
// error code (2 file not found, 3 path not found, 5 access denied, 8 out of memory, 11 not an
// executable).
UINT WinExec(LPCSTR commandLine, UINT showCommand);
