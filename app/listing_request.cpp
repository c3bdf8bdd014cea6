/*
 * Reads the words by position, set before count, and stops at the first fault with a message that
 * ends in the usage line; words left out keep ListingRequest's defaults.
 */
#include "app/listing_request.h"

#include <optional>

namespace {

// The set is stored as std::int16_t, so this limit is what lets the later cast keep its value.
constexpr std::int64_t kLastSet = INT16_MAX;
constexpr std::int64_t kMostRecords = 999'999'999;

// Decimal digits only, from 1 to `largest`.
std::optional<std::int64_t> positive_number(std::string_view word, std::int64_t largest)
{
    // Nine digits cannot overflow the sum, whatever the limit. Leading zeros count as digits:
    // "007" gives 7, but "0000000001" is refused.
    if (word.empty() || word.size() > 9)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : word) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // "42" gives 4 after its first digit, then 4 * 10 + 2 = 42.
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > largest)
        return std::nullopt;
    return value;
}

std::string usage(std::string_view option, bool takes_count)
{
    return "Usage: korvalen " + std::string(option) + (takes_count ? " [SET] [N]\n" : " [SET]\n");
}

std::string problem(std::string_view option, bool takes_count, const std::string& what)
{
    return "korvalen: " + std::string(option) + ": " + what + "\n" + usage(option, takes_count);
}

} // namespace

std::variant<ListingRequest, std::string> listing_request(
    std::string_view option, const std::vector<std::string_view>& words, bool takes_count)
{
    ListingRequest request;
    const std::size_t most_words = takes_count ? 2 : 1;
    // most_words is also the index of the first surplus word: for --list 3 20 it is 1, and the
    // message names "20".
    if (words.size() > most_words)
        return problem(option, takes_count,
            "too many arguments: \"" + std::string(words[most_words]) + "\" is one too many.");
    if (!words.empty()) {
        const auto set = positive_number(words[0], kLastSet);
        if (!set)
            return problem(option, takes_count,
                "SET must be a number from 1 to 32767, not \"" + std::string(words[0]) + "\".");
        request.set = static_cast<std::int16_t>(*set);
    }
    if (words.size() > 1) {
        const auto count = positive_number(words[1], kMostRecords);
        if (!count)
            return problem(option, takes_count,
                "N must be a number of records from 1 up, not \"" + std::string(words[1]) + "\".");
        request.count = static_cast<std::size_t>(*count);
    }
    return request;
}
