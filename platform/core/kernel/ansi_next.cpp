#include "platform/api/ansi_text.h"

#include "platform/core/kernel/utf8_text.h"

namespace {

bool is_continuation_byte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

} // namespace

// A stray continuation byte counts as a character of its own, so the step always moves on.
LPSTR AnsiNext(LPCSTR current)
{
    if (*current == '\0')
        return const_cast<LPSTR>(current);
    ++current;
    while (is_continuation_byte(*current))
        ++current;
    return const_cast<LPSTR>(current);
}

int AnsiCharPrefix(LPCSTR text, int maxChars)
{
    if (!text || maxChars <= 0)
        return 0;
    return static_cast<int>(utf8::character_prefix(text, static_cast<std::size_t>(maxChars)));
}
