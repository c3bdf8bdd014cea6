// Whether a file is a program the user can start: here programs carry no extension.
#pragma once

#include <string>

namespace core {

// A regular file (or a link to one) with an execute bit, or a script starting with "#!".
bool is_program_file(const std::string& path);

} // namespace core
