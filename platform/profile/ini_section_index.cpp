#include "platform/profile/ini_section_index.h"

#include "platform/profile/ini_text.h"

#include <cstring>

namespace profile {

namespace {

    // Over the names with the bit that tells ASCII letters' cases set, eight bytes at a time:
    // names that compare equal hash alike, and a few other pairs do too ('[' and '{').
    std::uint32_t folded_hash(std::string_view name)
    {
        constexpr std::uint64_t kCaseBits = 0x2020202020202020u;
        constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
        std::uint64_t hash = name.size();
        std::size_t i = 0;
        for (; i + 8 <= name.size(); i += 8) {
            std::uint64_t chunk;
            std::memcpy(&chunk, name.data() + i, 8);
            hash = (hash ^ (chunk | kCaseBits)) * kMultiplier;
            hash ^= hash >> 29;
        }
        const std::size_t rest = name.size() - i;
        if (rest > 0) {
            std::uint64_t tail = 0;
            std::memcpy(&tail, name.data() + i, rest);
            hash = (hash ^ (tail | (kCaseBits >> (8 * (8 - rest))))) * kMultiplier;
        }
        hash ^= hash >> 32;
        return static_cast<std::uint32_t>(hash);
    }

} // namespace

void IniSectionIndex::clear()
{
    m_sections.clear();
    m_slots.clear();
}

void IniSectionIndex::reserve(std::size_t sections)
{
    m_sections.reserve(sections);
    if (2 * sections > m_slots.size()) {
        std::size_t slots = 16;
        while (slots < 2 * sections)
            slots *= 2;
        rehash(slots);
    }
}

void IniSectionIndex::assign(const std::vector<std::string_view>& names,
    const std::vector<std::uint32_t>& headers, std::uint32_t line_count)
{
    clear();
    reserve(names.size());
    std::vector<std::uint32_t> hashes(names.size());
    for (std::size_t k = 0; k < names.size(); ++k)
        hashes[k] = folded_hash(names[k]);
    // A large file's table is bigger than the caches: each slot is asked for a few headers
    // ahead, so that its read overlaps the work on the headers before it.
    constexpr std::size_t kAhead = 8;
    const std::uint32_t mask = static_cast<std::uint32_t>(m_slots.size()) - 1;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k + kAhead < names.size())
            __builtin_prefetch(&m_slots[hashes[k + kAhead] & mask]);
        // A later section of a name already recorded is not.
        const std::uint32_t end = k + 1 < headers.size() ? headers[k + 1] : line_count;
        record(names[k], headers[k], end, hashes[k]);
    }
}

bool IniSectionIndex::add(std::string_view name, std::uint32_t header, std::uint32_t end)
{
    if (2 * (m_sections.size() + 1) > m_slots.size())
        rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
    return record(name, header, end, folded_hash(name));
}

bool IniSectionIndex::record(
    std::string_view name, std::uint32_t header, std::uint32_t end, std::uint32_t hash)
{
    const std::uint32_t slot = slot_of(name, hash);
    if (m_slots[slot].entry != 0)
        return false;
    m_sections.push_back({ name, header, end, hash });
    m_slots[slot] = { hash, static_cast<std::uint32_t>(m_sections.size()) };
    return true;
}

IniSection* IniSectionIndex::find(std::string_view name)
{
    return const_cast<IniSection*>(static_cast<const IniSectionIndex*>(this)->find(name));
}

const IniSection* IniSectionIndex::find(std::string_view name) const
{
    if (m_slots.empty())
        return nullptr;
    const std::uint32_t found = m_slots[slot_of(name, folded_hash(name))].entry;
    return found == 0 ? nullptr : &m_sections[found - 1];
}

// The slot that holds the name, or the free slot where it would go.
std::uint32_t IniSectionIndex::slot_of(std::string_view name, std::uint32_t hash) const
{
    const std::uint32_t mask = static_cast<std::uint32_t>(m_slots.size()) - 1;
    for (std::uint32_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot& held = m_slots[slot];
        if (held.entry == 0)
            return slot;
        if (held.hash == hash && equal_ignoring_case(m_sections[held.entry - 1].name, name))
            return slot;
    }
}

void IniSectionIndex::rehash(std::size_t slots)
{
    m_slots.assign(slots, Slot {});
    const std::uint32_t mask = static_cast<std::uint32_t>(m_slots.size()) - 1;
    for (std::uint32_t i = 0; i < m_sections.size(); ++i) {
        const std::uint32_t hash = m_sections[i].hash;
        std::uint32_t slot = hash & mask;
        while (m_slots[slot].entry != 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = { hash, i + 1 };
    }
}

} // namespace profile
