// Byte-level text helpers of the INI code. Case folding is ASCII only, so bytes above 127 and
// control bytes compare as they are, whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace profile {

constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim_blanks(std::string_view text);
std::string folded(std::string_view text); // A-Z to a-z
bool equal_ignoring_case(std::string_view a, std::string_view b);

} // namespace profile
