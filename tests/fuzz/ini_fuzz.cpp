// Fuzz target over the INI reader and writer. An input is an edit and a file:
//   one byte choosing the edit (set a value, delete a key, delete a section),
//   then the section, key and value, each ended by a NUL byte, then the file's bytes.
// Properties: any file parses and an unedited document gives its bytes back; a value written
// reads back equal; an edit changes no byte outside the first section of its name.
#include "platform/profile/ini_document.h"
#include "platform/profile/ini_text.h"
#include "tests/fuzz/plain_ini_lines.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzz_support::bytes_of;
using fuzz_support::first_section;
using fuzz_support::open_at_end;
using fuzz_support::plain_lines;
using fuzz_support::PlainLine;
using fuzz_support::Region;

using fuzz_support::check;
using profile::kByteOrderMark;

// The next NUL-ended field; what is left when there is no NUL.
std::string_view take_field(std::string_view& input)
{
    std::size_t end = input.find('\0');
    std::string_view field = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    return field;
}

void check_unedited(std::string_view file, const profile::IniDocument& document)
{
    const std::string bytes = document.serialize();
    const bool open_last_line
        = !file.empty() && file.back() != '\n' && file.back() != '\r' && file != kByteOrderMark;
    check(bytes == (open_last_line ? std::string(file) + "\r\n" : std::string(file)),
        "an unedited document gives its bytes back");
}

// Compared as bytes, not as lines: a deleted line between a line ending in CR and an empty line
// ending in LF joins the two ends into one CRLF, and a deleted first section may leave a line
// starting with the mark's bytes at the start of the file. Neither changes a byte of the rest.
void check_untouched_outside(
    std::string_view file, std::string_view written, std::string_view section)
{
    if (file.starts_with(kByteOrderMark)) {
        check(written.starts_with(kByteOrderMark), "the byte order mark is kept");
        file.remove_prefix(kByteOrderMark.size());
        written.remove_prefix(kByteOrderMark.size());
    }
    const std::vector<PlainLine> lines = plain_lines(file);
    const Region edited = first_section(lines, section);
    const std::string before = bytes_of(lines, 0, edited.begin);
    std::string after = bytes_of(lines, edited.end, lines.size());
    // A last line without a line end gets one.
    if (open_at_end(lines) && !after.empty())
        after += "\r\n";
    check(written.size() >= before.size() + after.size(), "the rest of the file is kept");
    check(written.starts_with(before), "the bytes before the section are kept");
    check(written.ends_with(after), "the bytes after the section are kept");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const int operation = data[0] % 4;
    // Names are trimmed as the profile functions trim their arguments.
    profile::IniEdit edit { std::string(profile::trim_blanks(take_field(input))), std::nullopt,
        std::nullopt };
    const std::string_view key = profile::trim_blanks(take_field(input));
    const std::string_view value = take_field(input);
    const std::string_view file = input;
    if (operation < 3)
        edit.key = std::string(key);
    if (operation < 2)
        edit.value = std::string(value);

    profile::IniDocument document(file);
    check_unedited(file, document);
    if (!profile::reads_back_as_written(edit))
        return 0;
    document.apply(edit);
    const std::string written = document.serialize();
    check_untouched_outside(file, written, edit.section);
    if (edit.value) {
        const profile::IniDocument reread(written);
        check(reread.value(edit.section, *edit.key) == std::optional<std::string_view>(*edit.value),
            "a value written reads back equal");
    }
    return 0;
}
