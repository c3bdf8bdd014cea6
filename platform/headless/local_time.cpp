/*
 * Turns a local time given as text into a time_t, using the process's current time zone.
 */
#include "platform/headless/local_time.h"

#include <cstdio>
#include <stdexcept>

namespace headless {

std::time_t parse_local_time(const std::string& text)
{
    std::tm local {};
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &local.tm_year, &local.tm_mon,
            &local.tm_mday, &local.tm_hour, &local.tm_min, &local.tm_sec)
        != 6)
        throw std::invalid_argument("not a local time (YYYY-MM-DD HH:MM:SS): " + text);
    // tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2.
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // A negative value leaves it to mktime whether daylight saving time applies.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

} // namespace headless
