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

// Posted to the window WinExecEx names once the program it started has ended: wParam 0, lParam
// the program's process id. GetProgramEnd then tells how it ended.
constexpr UINT WM_PROGRAMEND = 0x03A0;

// How a started program ended.
struct PROGRAMEND {
    DWORD processId;
    BOOL bySignal; // TRUE: a signal ended it; FALSE: it returned exitCode
    LONG exitCode;
    LONG signalNumber;
    char signalName[16]; // "SIGKILL"; empty when it returned
    DWORD runMs; // from its start to its end
};

// Starts a command line without a shell and returns at once: 32 or more on success, else one of
// the error codes above. The program's output and error output go to the user's journal, or else
// to Korvalen's log of program output, never to Korvalen's own terminal.
UINT WinExec(LPCSTR commandLine, UINT showCommand);

// As WinExec; the journal or the log names the program's output by `title` (the command's first
// word when null). On success *processId (when not null) is the program's process id and, once
// the program has ended, WM_PROGRAMEND is posted to `notify` (when not 0).
UINT WinExecEx(LPCSTR commandLine, UINT showCommand, LPCSTR title, HWND notify, DWORD* processId);

// Takes how program `processId` ended, once its WM_PROGRAMEND has been posted; FALSE when there
// is no such end (unknown, or already taken).
BOOL GetProgramEnd(DWORD processId, PROGRAMEND* end);
