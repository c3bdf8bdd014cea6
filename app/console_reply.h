// The command line's questions about the program, answered on the terminal without a window:
// --help (or -h) prints how to start it and where its files are, --version its version, --list
// [SET] the set's entries and --history [SET] [N] its newest records. Any other command line is
// a set number (app/set_number.h).
#pragma once

#include "platform/win16.h"

#include <optional>
#include <string_view>

// The answer for the command line, or none when it starts the program. module_path is the
// executable's path, as GetModuleFileName gives it.
std::optional<ConsoleAnswer> console_reply(
    std::string_view command_line, std::string_view module_path);
