// The running module: its path on disk.
#pragma once

#include "platform/api/types.h"

// The resolved path of the running executable, cut to size - 1 characters; returns its length.
int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size);

// The program's entry point, defined by the program and called by the layer's main().
std::int16_t WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow);
