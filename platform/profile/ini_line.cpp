#include "platform/profile/ini_line.h"

#include "platform/profile/ini_text.h"

namespace profile {

IniLine::IniLine(std::string text, std::string_view end)
    : m_text(std::move(text))
    , m_end(end)
{
    classify();
}

std::string_view IniLine::name() const
{
    return std::string_view(m_text).substr(m_name_begin, m_name_size);
}

std::string_view IniLine::raw_value() const
{
    return std::string_view(m_text).substr(m_value_begin);
}

void IniLine::replace_value(std::string_view value)
{
    m_text.resize(m_value_begin);
    m_text.append(value);
    m_end = kCrLf;
}

void IniLine::classify()
{
    std::string_view line(m_text);
    std::size_t first = 0;
    while (first < line.size() && is_blank(line[first]))
        ++first;
    if (first < line.size() && line[first] == '[') {
        std::size_t close = line.find(']', first + 1);
        if (close == std::string_view::npos)
            close = line.size();
        set_name(first + 1, close);
        m_kind = IniLineKind::Section;
        return;
    }
    if (first < line.size() && line[first] == ';') {
        m_kind = IniLineKind::Comment;
        return;
    }
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return;
    set_name(0, equals);
    m_value_begin = equals + 1;
    m_kind = IniLineKind::Key;
}

void IniLine::set_name(std::size_t begin, std::size_t end)
{
    while (begin < end && is_blank(m_text[begin]))
        ++begin;
    while (end > begin && is_blank(m_text[end - 1]))
        --end;
    m_name_begin = begin;
    m_name_size = end - begin;
}

std::vector<IniLine> split_ini_lines(std::string_view bytes)
{
    std::vector<IniLine> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t stop = bytes.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            lines.emplace_back(std::string(bytes.substr(start)), std::string_view());
            break;
        }
        std::string_view end = bytes[stop] == '\n'                 ? std::string_view("\n")
            : (stop + 1 < bytes.size() && bytes[stop + 1] == '\n') ? kCrLf
                                                                   : std::string_view("\r");
        lines.emplace_back(std::string(bytes.substr(start, stop - start)), end);
        start = stop + end.size();
    }
    return lines;
}

} // namespace profile
