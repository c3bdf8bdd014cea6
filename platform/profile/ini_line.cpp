#include "platform/profile/ini_line.h"

#include "platform/profile/ini_text.h"

#include <cstring>

namespace profile {

namespace {

    void set_name(IniLine& line, std::uint32_t begin, std::uint32_t end)
    {
        while (begin < end && is_blank(line.text[begin]))
            ++begin;
        while (end > begin && is_blank(line.text[end - 1]))
            --end;
        line.name_begin = begin;
        line.name_size = end - begin;
    }

    std::uint32_t position_of(const IniLine& line, char c, std::uint32_t from)
    {
        const void* found = std::memchr(line.text + from, c, line.size - from);
        return found ? static_cast<std::uint32_t>(static_cast<const char*>(found) - line.text)
                     : line.size;
    }

} // namespace

IniLine make_ini_line(const char* text, std::uint32_t size, LineEnd end)
{
    IniLine line;
    line.text = text;
    line.size = size;
    line.end = end;
    std::uint32_t first = 0;
    while (first < size && is_blank(text[first]))
        ++first;
    if (first < size && text[first] == '[') {
        set_name(line, first + 1, position_of(line, ']', first + 1));
        line.kind = IniLineKind::Section;
        return line;
    }
    if (first < size && text[first] == ';') {
        line.kind = IniLineKind::Comment;
        return line;
    }
    const std::uint32_t equals = position_of(line, '=', first);
    if (equals == size)
        return line;
    set_name(line, 0, equals);
    line.value_begin = equals + 1;
    line.kind = IniLineKind::Key;
    return line;
}

// Two searches run ahead of the split, one for CR and one for LF, each restarted only once the
// split has passed the byte it found: a CRLF file costs two short searches a line, an LF file one.
void split_ini_lines(std::string_view bytes, std::vector<IniLine>& lines)
{
    if (bytes.empty())
        return;
    const char* const end = bytes.data() + bytes.size();
    auto search = [end](const char* from, char c) {
        const void* found = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return found ? static_cast<const char*>(found) : end;
    };
    const char* next_cr = search(bytes.data(), '\r');
    const char* next_lf = search(bytes.data(), '\n');
    for (const char* start = bytes.data(); start < end;) {
        if (next_cr < start)
            next_cr = search(start, '\r');
        if (next_lf < start)
            next_lf = search(start, '\n');
        const char* stop = next_cr < next_lf ? next_cr : next_lf;
        const auto size = static_cast<std::uint32_t>(stop - start);
        if (stop == end) {
            lines.push_back(make_ini_line(start, size, LineEnd::None));
            break;
        }
        LineEnd line_end = LineEnd::Lf;
        if (*stop == '\r')
            line_end = stop + 1 < end && stop[1] == '\n' ? LineEnd::CrLf : LineEnd::Cr;
        lines.push_back(make_ini_line(start, size, line_end));
        start = stop + line_end_size(line_end);
    }
}

} // namespace profile
