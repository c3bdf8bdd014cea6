// Starting programs.
#pragma once

#include "platform/api/types.h"

// WinExec's error codes; 32 and above mean the program started.
inline constexpr UINT kExecOutOfMemory = 0;
inline constexpr UINT kExecFileNotFound = 2;
inline constexpr UINT kExecPathNotFound = 3;
inline constexpr UINT kExecTooManyOpenFiles = 4;
inline constexpr UINT kExecAccessDenied = 5;
inline constexpr UINT kExecNotEnoughMemory = 8;
inline constexpr UINT kExecNotAnExecutable = 11;

// Starts a command line without a shell and returns at once: 32 or more on success, else one of
// the error codes above.
UINT WinExec(LPCSTR commandLine, UINT showCommand);
