// One line of an INI file: its bytes, its line end and what it is (section header, key, comment,
// anything else). Lines keep their bytes exactly so that a rewrite reproduces the ones it did
// not change.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace profile {

enum class IniLineKind { Other, Comment, Section, Key };

inline constexpr std::string_view kCrLf = "\r\n";

class IniLine {
public:
    // end is "\r\n", "\n", "\r", or "" for a last line without a line end.
    IniLine(std::string text, std::string_view end);

    const std::string& text() const { return m_text; }
    std::string_view end() const { return m_end; }
    IniLineKind kind() const { return m_kind; }
    // The section name of a header or the key of a key line, blanks trimmed.
    std::string_view name() const;
    // The text after the key's '=', untrimmed.
    std::string_view raw_value() const;

    // Keeps everything up to and including the '=' and ends the line with CRLF.
    void replace_value(std::string_view value);
    void set_end(std::string_view end) { m_end = end; }

private:
    void classify();
    void set_name(std::size_t begin, std::size_t end);

    std::string m_text;
    std::string_view m_end;
    IniLineKind m_kind = IniLineKind::Other;
    std::size_t m_name_begin = 0;
    std::size_t m_name_size = 0;
    std::size_t m_value_begin = 0;
};

// Splits file bytes into lines; CRLF, LF and CR each end a line.
std::vector<IniLine> split_ini_lines(std::string_view bytes);

} // namespace profile
