// The splitter reads 64 bytes at a time; its lines must be those of a plain byte-by-byte reading
// wherever a line, a CRLF or an '=' falls against the blocks.
#include "platform/profile/ini_line.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using profile::IniLine;
using profile::IniLineKind;
using profile::LineEnd;

std::vector<IniLine> lines_byte_by_byte(std::string_view bytes)
{
    std::vector<IniLine> lines;
    const char* const end = bytes.data() + bytes.size();
    for (const char* start = bytes.data(); start < end;) {
        const char* stop = start;
        while (stop < end && *stop != '\r' && *stop != '\n')
            ++stop;
        LineEnd line_end = LineEnd::None;
        if (stop < end)
            line_end = *stop == '\n'                ? LineEnd::Lf
                : stop + 1 < end && stop[1] == '\n' ? LineEnd::CrLf
                                                    : LineEnd::Cr;
        lines.push_back(
            profile::make_ini_line(start, static_cast<std::uint32_t>(stop - start), line_end));
        start = stop + profile::line_end_size(line_end);
    }
    return lines;
}

void expect_split_as_byte_by_byte(const std::string& bytes)
{
    std::vector<IniLine> lines;
    std::vector<std::uint32_t> section_lines;
    profile::split_ini_lines(bytes, lines, section_lines);
    const std::vector<IniLine> expected = lines_byte_by_byte(bytes);
    ASSERT_EQ(lines.size(), expected.size()) << testing::PrintToString(bytes);
    std::vector<std::uint32_t> expected_sections;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i) + " of " + testing::PrintToString(bytes));
        EXPECT_EQ(lines[i].text, expected[i].text);
        EXPECT_EQ(lines[i].size, expected[i].size);
        EXPECT_EQ(lines[i].end, expected[i].end);
        EXPECT_EQ(lines[i].kind, expected[i].kind);
        EXPECT_EQ(lines[i].mark, expected[i].mark);
        if (expected[i].kind == IniLineKind::Section)
            expected_sections.push_back(static_cast<std::uint32_t>(i));
    }
    EXPECT_EQ(section_lines, expected_sections);
}

TEST(SplitIniLines, LinesAgainstTheBlocksAreThoseOfAByteByByteReading)
{
    // A CRLF over a block's end, a line end as a block's last or first byte, an '=' in the block
    // before its line's end, a line longer than two blocks, no final line end.
    const std::string filler(61, 'a');
    for (const std::string& bytes :
        { filler + "==\r\nb", filler + "xy\r\n[s]\r\n", filler + "xyz\n=", filler + "xyzw\r",
            std::string(150, '=') + "\r\n" + filler, "k=" + std::string(140, 'v') + "\r\n[x]",
            std::string(64, '\n'), std::string(128, '\r') })
        expect_split_as_byte_by_byte(bytes);

    // And many lines of the bytes that matter, of every length up to four blocks.
    std::mt19937 random(20261222);
    const std::string alphabet = "ab =[];\r\n\r\n";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (std::size_t length = 0; length <= 256; ++length) {
        std::string bytes(length, ' ');
        for (char& byte : bytes)
            byte = alphabet[pick(random)];
        expect_split_as_byte_by_byte(bytes);
    }
}

} // namespace
