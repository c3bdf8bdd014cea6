// The running module: its path on disk.
#pragma once

#include "platform/api/types.h"

#include <optional>
#include <string>

// The resolved path of the running executable, cut to size - 1 characters; returns its length.
int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size);

// The program's entry point, defined by the program and called by the layer's main().
std::int16_t WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow);

// What the program prints for a command line that asks about it instead of starting it.
struct ConsoleAnswer {
    std::string text;
    // The process's exit code: with 0 the text goes to standard output, otherwise to standard
    // error.
    int exit_code = 0;
};

// The program's answer to a command line such as --help, or none to go on to WinMain. Defined by
// the program; the layer's main() asks it before any display or window is opened.
std::optional<ConsoleAnswer> ConsoleReply(LPCSTR lpszCmdLine);
