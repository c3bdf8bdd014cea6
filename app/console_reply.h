// The command line's two questions about the program itself, answered without a window: --help
// (or -h) prints how to start it and where its schedule file is, --version prints its version.
// Any other command line is a set number (app/set_number.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text for the command line, or none when it starts the program. module_path is the
// executable's path, as GetModuleFileName gives it.
std::optional<std::string> console_reply(
    std::string_view command_line, std::string_view module_path);
