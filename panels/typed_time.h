// The change panel's time typed as digits on the focused time: hours first, as a clock reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct TypedTime {
    std::int16_t hour; // 1 to 12
    std::optional<std::int16_t> min; // 0 to 59; none while only the hour has been typed
};

// The time that the digits typed so far give: one or two digits are the hour ("7", "11"), three
// are h:mm ("715"), four hh:mm ("0715", "1130"). None when they give no 12-hour time (hour 0 or
// above 12, minute above 59), as after "71" on the way to "715", or when there are no digits or
// more than four.
std::optional<TypedTime> typed_time(std::string_view digits);
