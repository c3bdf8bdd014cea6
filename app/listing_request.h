// The words after --list and --history: which set, and for --history how many records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

constexpr std::size_t kDefaultHistoryCount = 20;

struct ListingRequest {
    std::int16_t set = 1;
    std::size_t count = kDefaultHistoryCount;
};

// `words` are those after the option. --list takes at most SET; --history (takes_count) SET and
// then N. The request, or the message that says what is wrong, with the usage.
std::variant<ListingRequest, std::string> listing_request(
    std::string_view option, const std::vector<std::string_view>& words, bool takes_count);
