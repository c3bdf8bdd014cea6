/*
 * Splits typed digits into hour and minute, giving a result only for a valid 12-hour time.
 */
#include "panels/typed_time.h"

namespace {

// Relies on the caller having checked for digits; "15" gives 1, then 1 * 10 + 5.
int number(std::string_view digits)
{
    int value = 0;
    for (char digit : digits)
        value = value * 10 + (digit - '0');
    return value;
}

} // namespace

std::optional<TypedTime> typed_time(std::string_view digits)
{
    if (digits.empty() || digits.size() > 4)
        return std::nullopt;
    for (char digit : digits) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
    }
    // The last two of three or four digits are the minute: "715" splits into 7 and 15.
    const std::size_t hour_digits = digits.size() <= 2 ? digits.size() : digits.size() - 2;
    const int hour = number(digits.substr(0, hour_digits));
    if (hour < 1 || hour > 12)
        return std::nullopt;
    if (hour_digits == digits.size())
        return TypedTime { static_cast<std::int16_t>(hour), std::nullopt };
    const int min = number(digits.substr(hour_digits));
    if (min > 59)
        return std::nullopt;
    return TypedTime { static_cast<std::int16_t>(hour), static_cast<std::int16_t>(min) };
}
