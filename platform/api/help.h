// The help engine.
#pragma once

#include "platform/api/types.h"

#include <cstdint>

constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_CONTENTS = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;
constexpr UINT HELP_KEY = 0x0101;
constexpr UINT HELP_PARTIALKEY = 0x0105;

// data: a context number, or the address of a key string for HELP_KEY and HELP_PARTIALKEY.
BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, std::uintptr_t data);
