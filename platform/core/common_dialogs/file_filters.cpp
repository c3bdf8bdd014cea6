/*
 * Turns a caller's packed filter list into descriptions with separate patterns, and tests file
 * names against them with fnmatch. parse_filter_list does all the trimming and dropping of empty
 * patterns, so the matching functions take the patterns as they are. filter_lists combines the
 * plain name match with the special case for program filters.
 */
#include "platform/core/common_dialogs/file_filters.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <fnmatch.h>

namespace core {

namespace {

    std::string trimmed(std::string_view text)
    {
        auto blank = [](char c) { return c == ' ' || c == '\t'; };
        while (!text.empty() && blank(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && blank(text.back()))
            text.remove_suffix(1);
        return std::string(text);
    }

    std::vector<std::string> split_patterns(std::string_view list)
    {
        std::vector<std::string> patterns;
        while (!list.empty()) {
            // Without a further ';' find gives npos, and min turns that into the rest of the text.
            std::size_t end = std::min(list.find(';'), list.size());
            if (std::string pattern = trimmed(list.substr(0, end)); !pattern.empty())
                patterns.push_back(pattern);
            // Steps over the ';' as well, but not past the end: "*.wav; ;*.mid" yields "*.wav" and
            // "*.mid", the blank piece being dropped.
            list.remove_prefix(std::min(end + 1, list.size()));
        }
        return patterns;
    }

    std::string lower_case(std::string text)
    {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

} // namespace

std::vector<FileFilter> parse_filter_list(const char* list)
{
    std::vector<FileFilter> filters;
    if (!list)
        return filters;
    // Reading stops at an empty string, so a list missing its last zero byte is not overrun
    // past the pattern list that ends it.
    while (*list) {
        const char* description = list;
        const char* patterns = description + std::strlen(description) + 1;
        if (!*patterns)
            break;
        filters.push_back({ description, split_patterns(patterns) });
        // Moves past the pattern list's zero byte to the next description, or to the zero byte
        // that ends the list.
        list = patterns + std::strlen(patterns) + 1;
    }
    return filters;
}

bool matches_patterns(const FileFilter& filter, std::string_view name)
{
    // fnmatch needs a zero-terminated string, which a string_view does not promise.
    const std::string subject(name);
    // A filter without patterns matches nothing. FNM_NOESCAPE makes a backslash in a pattern an
    // ordinary character.
    return std::any_of(filter.patterns.begin(), filter.patterns.end(), [&](const auto& pattern) {
        // "*.*" has always meant every file, names without a dot included.
        return pattern == "*.*"
            || fnmatch(pattern.c_str(), subject.c_str(), FNM_CASEFOLD | FNM_NOESCAPE) == 0;
    });
}

bool lists_programs(const FileFilter& filter)
{
    static constexpr std::array program_patterns { "*.exe", "*.com", "*.bat", "*.pif" };
    return std::any_of(filter.patterns.begin(), filter.patterns.end(), [](const auto& pattern) {
        // The whole pattern must equal an entry: "*.EXE" counts once lowered, "setup*.exe" does
        // not. One such pattern among others is enough.
        return std::find(program_patterns.begin(), program_patterns.end(), lower_case(pattern))
            != program_patterns.end();
    });
}

bool filter_lists(
    const FileFilter& filter, std::string_view name, const std::function<bool()>& is_program_file)
{
    return matches_patterns(filter, name) || (lists_programs(filter) && is_program_file());
}

} // namespace core
