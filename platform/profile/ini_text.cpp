/*
 * Trims and compares INI names byte by byte; trimming narrows the caller's view and copies
 * nothing.
 */
#include "platform/profile/ini_text.h"

namespace profile {

std::string_view trim_blanks(std::string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    // Folding maps one byte to one byte, so texts of unequal length cannot match.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold_case(a[i]) != fold_case(b[i]))
            return false;
    }
    return true;
}

} // namespace profile
