#include "platform/core/kernel/utf8_text.h"

#include <algorithm>
#include <optional>

namespace utf8 {

namespace {

    bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

    // The length of the well-formed character that starts at text[at], or 0 when none does:
    // no overlong forms, no surrogates, nothing above U+10FFFF.
    std::size_t character_length(std::string_view text, std::size_t at)
    {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
        const unsigned char lead = byte(0);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        if (lead < 0x80)
            return 1;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            if (lead == 0xF4)
                high = 0x8F;
        } else {
            return 0;
        }
        if (text.size() - at < length || byte(1) < low || byte(1) > high)
            return 0;
        for (std::size_t i = 2; i < length; ++i) {
            if (!is_continuation(byte(i)))
                return 0;
        }
        return length;
    }

    // Where a character cut short at the end of text begins: its lead byte and fewer
    // continuation bytes than it needs. The whole text's size when it ends otherwise.
    std::size_t before_cut_character(std::string_view text)
    {
        std::size_t lead = text.size();
        for (int back = 0; back < 3 && lead > 0; ++back) {
            --lead;
            if (!is_continuation(static_cast<unsigned char>(text[lead])))
                break;
        }
        if (lead == text.size() || is_continuation(static_cast<unsigned char>(text[lead])))
            return text.size();
        return character_length(text, lead) == 0 ? lead : text.size();
    }

    // The part of text read as UTF-8 characters, or nothing when text is Latin-1. Only text
    // with a character of several bytes before the cut one counts as cut: "caf\xE9" is Latin-1.
    std::optional<std::string_view> utf8_part(std::string_view text)
    {
        if (is_valid(text))
            return text;
        const std::string_view before = text.substr(0, before_cut_character(text));
        const bool has_wide_character = std::any_of(before.begin(), before.end(),
            [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        if (before.size() < text.size() && has_wide_character && is_valid(before))
            return before;
        return std::nullopt;
    }

} // namespace

bool is_valid(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = character_length(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::size_t whole_character_prefix(std::string_view text, std::size_t max_bytes)
{
    if (text.size() <= max_bytes)
        return text.size();
    if (!is_valid(text))
        return max_bytes;
    std::size_t end = max_bytes;
    while (end > 0 && is_continuation(static_cast<unsigned char>(text[end])))
        --end;
    return end;
}

std::size_t character_count(std::string_view text)
{
    const std::optional<std::string_view> characters = utf8_part(text);
    if (!characters)
        return text.size();
    return static_cast<std::size_t>(std::count_if(characters->begin(), characters->end(),
        [](char c) { return !is_continuation(static_cast<unsigned char>(c)); }));
}

std::size_t character_prefix(std::string_view text, std::size_t max_characters)
{
    const std::optional<std::string_view> characters = utf8_part(text);
    if (!characters)
        return std::min(text.size(), max_characters);
    std::size_t end = 0;
    for (std::size_t count = 0; end < characters->size() && count < max_characters; ++count)
        end += character_length(*characters, end);
    return end;
}

} // namespace utf8
