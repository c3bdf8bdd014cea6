// A parsed INI file: its lines in order, with an index of the first occurrence of each section.
// Reads follow the profile rules (first section and key of a name win, names without regard to
// case); edits change as few lines as they can and leave every other byte as it was. A UTF-8 byte
// order mark at the very start belongs to no line and is written back as it was.
#pragma once

#include "platform/profile/ini_line.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
    explicit IniDocument(std::string_view bytes);

    // The value as read (value_as_read).
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
    // False when the edit left the document as it was. Values are stored by value_as_stored.
    bool apply(const IniEdit& edit);
    // The file's new bytes; a last line without a line end gets CRLF.
    std::string serialize() const;

private:
    struct Section {
        std::size_t header = 0;
        std::size_t end = 0; // one past its last line: the next header or the end of the file
    };

    const Section* find_section(std::string_view name) const;
    std::optional<std::size_t> find_key(const Section& section, std::string_view key) const;
    bool set_value(std::string_view section, std::string_view key, std::string_view value);
    bool delete_key(std::string_view section, std::string_view key);
    bool delete_section(std::string_view section);
    void insert_line(std::size_t position, std::string text);
    void build_index();

    bool m_byte_order_mark = false;
    std::vector<IniLine> m_lines;
    std::vector<Section> m_sections;
    std::unordered_map<std::string, std::size_t> m_section_by_name; // folded name -> m_sections
};

} // namespace profile
