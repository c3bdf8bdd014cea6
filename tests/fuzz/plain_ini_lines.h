// INI lines as the fuzz targets' properties see them, split and classified here on their own,
// plainly, so that the properties do not take the reader's word for it.
#pragma once

#include "platform/profile/ini_text.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz_support {

// A property of the targets: when it does not hold, says which and stops the run as a finding.
inline void check(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

struct PlainLine {
    std::string bytes; // with its line end
    bool header = false;
    std::string name; // of a header, blanks trimmed
};

inline std::vector<PlainLine> plain_lines(std::string_view file)
{
    std::vector<PlainLine> lines;
    std::size_t start = 0;
    while (start < file.size()) {
        std::size_t stop = start;
        while (stop < file.size() && file[stop] != '\r' && file[stop] != '\n')
            ++stop;
        std::size_t next = stop;
        if (next < file.size())
            next
                += (file[next] == '\r' && next + 1 < file.size() && file[next + 1] == '\n') ? 2 : 1;
        PlainLine line { std::string(file.substr(start, next - start)), false, {} };
        const std::string_view text = profile::trim_blanks(file.substr(start, stop - start));
        if (!text.empty() && text.front() == '[') {
            line.header = true;
            line.name = profile::trim_blanks(text.substr(1, text.find(']') - 1));
        }
        lines.push_back(std::move(line));
        start = next;
    }
    return lines;
}

struct Region {
    std::size_t begin = 0; // the section's header line
    std::size_t end = 0; // one past its last line
};

// Where the first section of that name lies; empty at the end when there is none.
inline Region first_section(const std::vector<PlainLine>& lines, std::string_view name)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].header || !profile::equal_ignoring_case(lines[i].name, name))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !lines[end].header)
            ++end;
        return { i, end };
    }
    return { lines.size(), lines.size() };
}

inline std::string bytes_of(const std::vector<PlainLine>& lines, std::size_t begin, std::size_t end)
{
    std::string bytes;
    for (std::size_t i = begin; i < end; ++i)
        bytes += lines[i].bytes;
    return bytes;
}

inline bool open_at_end(const std::vector<PlainLine>& lines)
{
    return !lines.empty() && lines.back().bytes.back() != '\n' && lines.back().bytes.back() != '\r';
}

} // namespace fuzz_support
