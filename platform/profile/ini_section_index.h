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
    // Records a section; false when one of the same name is already recorded.
    bool add(std::string_view name, std::uint32_t header, std::uint32_t end);
    IniSection* find(std::string_view name);
    const IniSection* find(std::string_view name) const;
    // The recorded section whose lines end where the next header begins, if any.
    IniSection* last() { return m_sections.empty() ? nullptr : &m_sections.back(); }
    std::vector<IniSection>& sections() { return m_sections; }

private:
    std::uint32_t slot_of(std::string_view name, std::uint32_t hash) const;
    void rehash(std::size_t slots);

    std::vector<IniSection> m_sections;
    std::vector<std::uint32_t> m_slots; // index into m_sections + 1; 0 is a free slot
};

} // namespace profile
