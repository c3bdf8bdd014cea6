// A parsed INI file: its lines in order, with an index of the first occurrence of each section.
// Reads follow the profile rules (first section and key of a name win, names without regard to
// case); edits change as few lines as they can and leave every other byte as it was. A UTF-8 byte
// order mark at the very start belongs to no line and is written back as it was.
//
// The lines are views of the bytes read; a line an edit writes has a place of its own. Writing the
// document out hands over runs of unchanged bytes as they are, so a rewrite costs about what
// writing the file costs.
#pragma once

#include "platform/profile/file_bytes.h"
#include "platform/profile/ini_line.h"
#include "platform/profile/ini_section_index.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace profile {

// A write as the profile functions express it: a value for a key, the deletion of a key (no
// value), or the deletion of a section's header and keys (no key).
struct IniEdit {
    std::string section;
    std::optional<std::string> key;
    std::optional<std::string> value;
};

// False for an edit that would not read back as written: a line break splits the line, a ']'
// ends a section name early, an '=' splits a key, and a key starting with '[' or ';' reads as a
// header or a comment. Any other value reads back, quoted where it needs to be (ini_value.h).
bool reads_back_as_written(const IniEdit& edit);

class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(FileBytes bytes);
    explicit IniDocument(std::string_view bytes); // copies them
    IniDocument(IniDocument&&) noexcept = default;
    IniDocument& operator=(IniDocument&&) noexcept = default;
    IniDocument(const IniDocument&) = delete;
    IniDocument& operator=(const IniDocument&) = delete;

    // The value as read (value_as_read).
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
    // False when the edit left the document as it was. Values are stored by value_as_stored.
    bool apply(const IniEdit& edit);
    // The file's new bytes as runs to write one after the other, valid until the next edit; a
    // last line without a line end gets CRLF.
    std::vector<std::string_view> pieces() const;
    std::string serialize() const;

private:
    std::optional<std::uint32_t> find_key(const IniSection& section, std::string_view key) const;
    bool set_value(std::string_view section, std::string_view key, std::string_view value);
    bool delete_key(std::string_view section, std::string_view key);
    bool delete_section(std::string_view section);
    IniLine add_line(std::string text);
    void end_line_before(std::size_t position);
    void insert_line(std::uint32_t position, std::string text);
    void erase_line(std::uint32_t position);
    // section_lines: the indexes of the header lines, in order.
    void build_index(const std::vector<std::uint32_t>& section_lines);
    void compact_when_worth_it();

    FileBytes m_bytes;
    std::deque<std::string> m_added; // the text of each line written, then its CRLF
    std::size_t m_added_bytes = 0;
    bool m_byte_order_mark = false;
    std::vector<IniLine> m_lines;
    IniSectionIndex m_index;
};

} // namespace profile
