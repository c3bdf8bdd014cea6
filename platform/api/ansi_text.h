// Stepping through the characters of a string in the system's character set (UTF-8 here).
#pragma once

#include "platform/api/types.h"

// The next character after the one at `current`, never inside a multi-byte character; `current`
// itself at the terminating zero byte.
LPSTR AnsiNext(LPCSTR current);

// The length in bytes of the longest start of `text` that holds at most `maxChars` characters,
// never ending inside one. Text that is not UTF-8 counts one character per byte, but the first
// bytes of a character cut short at the end of UTF-8 text are no character and are left out.
int AnsiCharPrefix(LPCSTR text, int maxChars);
