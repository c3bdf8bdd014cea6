// Stepping through the characters of a string in the system's character set (UTF-8 here).
#pragma once

#include "platform/api/types.h"

// The next character after the one at `current`, never inside a multi-byte character; `current`
// itself at the terminating zero byte.
LPSTR AnsiNext(LPCSTR current);
