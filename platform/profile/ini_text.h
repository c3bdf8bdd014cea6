// Byte-level text helpers of the INI code. Case folding is ASCII only, so bytes above 127 and
// control bytes compare as they are, whatever the locale.
#pragma once

#include <string_view>

namespace profile {

// A UTF-8 byte order mark, skipped at the start of a file when reading and kept when writing.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }

constexpr char fold_case(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

std::string_view trim_blanks(std::string_view text);
bool equal_ignoring_case(std::string_view a, std::string_view b);

} // namespace profile
