// The running module: its path on disk.
#pragma once

#include "platform/api/types.h"

// The resolved path of the running executable, cut to size - 1 characters; returns its length.
int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size);

// The program's entry point, defined by the program and called by the layer's main().
std::int16_t WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow);

// The program's answer to a command line that asks about the program instead of starting it,
// such as --help: the text to print, or null to go on to WinMain. Defined by the program; the
// layer's main() asks it before any display or window is opened.
LPCSTR ConsoleReply(LPCSTR lpszCmdLine);
