// The first section of each name in an INI document, found without regard to case: a hash table
// of the sections in file order, with the lines each one spans. Names are views of the header
// lines, which stay in place while the document holds them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace profile {

struct IniSection {
    std::string_view name;
    std::uint32_t header = 0; // the header's line
    std::uint32_t end = 0; // one past its last line: the next header or the end of the file
    std::uint32_t hash = 0;
};

class IniSectionIndex {
public:
    void clear();
    void reserve(std::size_t sections);
    // Records the sections of a whole document: the name and the header's line of each header
    // in file order. A section runs to the next header, the last to line_count.
    void assign(const std::vector<std::string_view>& names,
        const std::vector<std::uint32_t>& headers, std::uint32_t line_count);
    // Records a section; false when one of the same name is already recorded.
    bool add(std::string_view name, std::uint32_t header, std::uint32_t end);
    IniSection* find(std::string_view name);
    const IniSection* find(std::string_view name) const;
    std::vector<IniSection>& sections() { return m_sections; }

private:
    std::uint32_t slot_of(std::string_view name, std::uint32_t hash) const;
    // Records a section in a table with room for it; false when its name is recorded already.
    bool record(std::string_view name, std::uint32_t header, std::uint32_t end, std::uint32_t hash);
    void rehash(std::size_t slots);

    // A slot holds a section's hash and its index + 1 (0: a free slot), so that a probe reads
    // the section only when the hashes match.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t entry = 0;
    };

    std::vector<IniSection> m_sections;
    std::vector<Slot> m_slots;
};

} // namespace profile
