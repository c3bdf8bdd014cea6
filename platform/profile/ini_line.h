// One line of an INI file: where its bytes are, how it ends, and what it is (section header, key,
// comment, anything else). A line's bytes are followed in memory by its line end, so that runs of
// lines that sit side by side are written out as one piece.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace profile {

enum class IniLineKind : std::uint8_t { Other, Comment, Section, Key };
enum class LineEnd : std::uint8_t { None, Lf, Cr, CrLf };

inline constexpr std::string_view kCrLf = "\r\n";

constexpr std::size_t line_end_size(LineEnd end)
{
    return end == LineEnd::CrLf ? 2 : end == LineEnd::None ? 0 : 1;
}

struct IniLine {
    const char* text = nullptr; // size bytes, then the line end's bytes
    std::uint32_t size = 0;
    std::uint32_t mark = 0; // Key: the '='; Section: the '['
    IniLineKind kind = IniLineKind::Other;
    LineEnd end = LineEnd::None;

    std::string_view bytes() const { return { text, size }; }
    // The section name of a header or the key of a key line, blanks trimmed.
    std::string_view name() const;
    // The text after the key's '=', untrimmed.
    std::string_view raw_value() const { return { text + mark + 1, size - mark - 1 }; }
    const char* past_end() const { return text + size + line_end_size(end); }
};

// A line over text[0, size) followed by the given end, classified.
IniLine make_ini_line(const char* text, std::uint32_t size, LineEnd end);

// Appends the lines of bytes, which must stay in place as long as the lines are used, and the
// indexes of the section headers among them to section_lines. CRLF, LF and CR each end a line.
// Sizes are limited to what an IniLine holds (kMaxIniBytes).
void split_ini_lines(
    std::string_view bytes, std::vector<IniLine>& lines, std::vector<std::uint32_t>& section_lines);

// The largest INI file that is read; a larger one counts as unreadable.
inline constexpr std::size_t kMaxIniBytes = std::size_t { 1 } << 30;

} // namespace profile
