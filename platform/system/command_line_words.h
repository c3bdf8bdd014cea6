// Splits a command line into program words the way a user types them, without a shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sys {

// Blanks (space, tab) separate words. Single quotes group literally; double quotes group, and
// inside them a backslash escapes '"' and '\'; outside quotes a backslash escapes the next
// character. Nothing is expanded: "$HOME", "~" and "*" stay as typed. An unclosed quote runs to
// the end of the line.
std::vector<std::string> split_command_line(std::string_view line);

} // namespace sys
