// Byte limits that keep whole characters. Text is UTF-8; text that is not valid UTF-8 is taken
// as Latin-1, one character per byte, so it is cut and shown byte for byte.
#pragma once

#include <cstddef>
#include <string_view>

namespace utf8 {

bool is_valid(std::string_view text);

// The longest start of text of at most max_bytes bytes that ends between two characters.
std::size_t whole_character_prefix(std::string_view text, std::size_t max_bytes);

// Limits in characters. Text that is UTF-8 but for the first bytes of a character at its end
// (cut inside a character by some earlier writer) counts without those bytes, and a cut drops
// them, when a character of several bytes comes before them; other text that is not UTF-8
// counts one character per byte.
std::size_t character_count(std::string_view text);
// The longest start of text that holds at most max_characters characters.
std::size_t character_prefix(std::string_view text, std::size_t max_characters);

} // namespace utf8
