// The schedule set number given on the command line.
#pragma once

#include <cstdint>
#include <string_view>

// Only the first 10 characters count: blanks and tabs, an optional sign, then decimal digits up
// to the first non-digit. No digits, or a number below 1, gives set 1; a number beyond the
// signed 16-bit range gives the last set, 32767.
std::int16_t set_number_from_command_line(std::string_view command_line);
