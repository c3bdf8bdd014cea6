// The Open dialog's file filters: parsing the caller's filter list and deciding what a filter
// lists.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct FileFilter {
    std::string description;
    std::vector<std::string> patterns; // such as "*.wav"

    bool operator==(const FileFilter&) const = default;
};

// Pairs of a description and a ';'-separated pattern list, each zero-terminated, the list ended
// by an extra zero byte. A pair with an empty pattern list ends the list. Null gives no filters.
std::vector<FileFilter> parse_filter_list(const char* list);

// Whether the name matches one of the patterns, ignoring letter case: "*.wav" lists chime.WAV.
bool matches_patterns(const FileFilter& filter, std::string_view name);

// A filter of program extensions (*.exe, *.com, *.bat, *.pif). Programs here carry no such
// extension, so such a filter also lists every program file, whatever its name.
bool lists_programs(const FileFilter& filter);

// What the filter shows: a name that matches, or any program file for a program filter.
// is_program_file is asked only when the name alone does not decide.
bool filter_lists(
    const FileFilter& filter, std::string_view name, const std::function<bool()>& is_program_file);

} // namespace core
