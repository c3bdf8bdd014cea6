// Plain-text columns for a terminal: text padded with blanks to a width counted in characters,
// so that UTF-8 titles line up as well as ASCII ones.
#pragma once

#include "schedule/schedule.h"

#include <cstddef>
#include <string>
#include <string_view>

// The widest title, and the widest instant ("Wed 30 Sep 2026 12:05:02 PM").
constexpr std::size_t kTitleColumn = kTitleMax;
constexpr std::size_t kInstantColumn = 27;

inline std::size_t character_count(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

inline std::string padded(std::string_view text, std::size_t width)
{
    std::string result(text);
    const std::size_t count = character_count(text);
    if (count < width)
        result.append(width - count, ' ');
    return result;
}
