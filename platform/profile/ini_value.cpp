/*
 * Converts between the text after '=' and the value, with one quote test deciding both what
 * reading strips and what storing wraps.
 */
#include "platform/profile/ini_value.h"

#include "platform/profile/ini_text.h"

namespace profile {

namespace {

    bool has_outer_quotes(std::string_view text)
    {
        // The size check keeps a lone quote from serving as both ends of a pair.
        return text.size() >= 2 && (text.front() == '"' || text.front() == '\'')
            && text.back() == text.front();
    }

} // namespace

std::string_view value_as_read(std::string_view raw)
{
    std::string_view value = trim_blanks(raw);
    return has_outer_quotes(value) ? value.substr(1, value.size() - 2) : value;
}

std::string value_as_stored(std::string_view value)
{
    const bool reads_changed = has_outer_quotes(value)
        || (!value.empty() && (is_blank(value.front()) || is_blank(value.back())));
    // A value "a" with its own quotes is stored as ""a"", and reading strips just the outer pair.
    if (!reads_changed)
        return std::string(value);
    return '"' + std::string(value) + '"';
}

} // namespace profile
