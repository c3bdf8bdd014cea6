/*
 * Reads a set number from the start of the command line by hand and forces it into the range 1 to
 * 32767, so no input is an error.
 */
#include "app/set_number.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t kSignificantCharacters = 10;
constexpr std::int64_t kLastSet = INT16_MAX;

} // namespace

std::int16_t set_number_from_command_line(std::string_view command_line)
{
    // The cut comes before blanks are skipped, so nine blanks followed by "12" give 1.
    const std::string_view text = command_line.substr(0, kSignificantCharacters);
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string_view::npos)
        return 1;
    bool negative = false;
    if (text[at] == '+' || text[at] == '-')
        negative = text[at++] == '-';
    // Ten characters hold at most ten digits, so the value cannot overflow 64 bits.
    std::int64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = value * 10 + (text[at] - '0');
    if (negative)
        value = -value;
    // "-5" and "abc" give 1, " +12x" gives 12 and "40000" gives 32767.
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, 1, kLastSet));
}
