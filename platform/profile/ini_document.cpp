#include "platform/profile/ini_document.h"

#include "platform/profile/ini_text.h"
#include "platform/profile/ini_value.h"

namespace profile {

namespace {

    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

    bool breaks_line(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

} // namespace

bool reads_back_as_written(const IniEdit& edit)
{
    if (breaks_line(edit.section) || edit.section.find(']') != std::string::npos)
        return false;
    if (edit.key) {
        const std::string& key = *edit.key;
        if (breaks_line(key) || key.find('=') != std::string::npos
            || (!key.empty() && (key.front() == '[' || key.front() == ';')))
            return false;
    }
    return !edit.value || !breaks_line(*edit.value);
}

IniDocument::IniDocument(std::string_view bytes)
    : m_byte_order_mark(bytes.starts_with(kByteOrderMark))
    , m_lines(split_ini_lines(bytes.substr(m_byte_order_mark ? kByteOrderMark.size() : 0)))
{
    build_index();
}

std::optional<std::string_view> IniDocument::value(
    std::string_view section, std::string_view key) const
{
    const Section* found = find_section(section);
    if (!found)
        return std::nullopt;
    std::optional<std::size_t> line = find_key(*found, key);
    if (!line)
        return std::nullopt;
    return value_as_read(m_lines[*line].raw_value());
}

bool IniDocument::apply(const IniEdit& edit)
{
    if (!edit.key)
        return delete_section(edit.section);
    if (!edit.value)
        return delete_key(edit.section, *edit.key);
    return set_value(edit.section, *edit.key, *edit.value);
}

std::string IniDocument::serialize() const
{
    std::string bytes(m_byte_order_mark ? kByteOrderMark : std::string_view());
    for (const IniLine& line : m_lines) {
        bytes += line.text();
        bytes += line.end();
    }
    if (!m_lines.empty() && m_lines.back().end().empty())
        bytes += kCrLf;
    return bytes;
}

const IniDocument::Section* IniDocument::find_section(std::string_view name) const
{
    auto found = m_section_by_name.find(folded(name));
    return found == m_section_by_name.end() ? nullptr : &m_sections[found->second];
}

std::optional<std::size_t> IniDocument::find_key(const Section& section, std::string_view key) const
{
    for (std::size_t i = section.header + 1; i < section.end; ++i) {
        if (m_lines[i].kind() == IniLineKind::Key && equal_ignoring_case(m_lines[i].name(), key))
            return i;
    }
    return std::nullopt;
}

bool IniDocument::set_value(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string stored = value_as_stored(value);
    std::string key_line = std::string(key) + '=' + stored;
    const Section* found = find_section(section);
    if (!found) {
        insert_line(m_lines.size(), '[' + std::string(section) + ']');
        insert_line(m_lines.size(), std::move(key_line));
        build_index();
        return true;
    }
    if (std::optional<std::size_t> line = find_key(*found, key)) {
        if (m_lines[*line].raw_value() == stored)
            return false;
        m_lines[*line].replace_value(stored);
        return true;
    }
    std::size_t after = found->header;
    for (std::size_t i = found->header + 1; i < found->end; ++i) {
        if (m_lines[i].kind() == IniLineKind::Key)
            after = i;
    }
    insert_line(after + 1, std::move(key_line));
    build_index();
    return true;
}

bool IniDocument::delete_key(std::string_view section, std::string_view key)
{
    const Section* found = find_section(section);
    if (!found)
        return false;
    std::optional<std::size_t> line = find_key(*found, key);
    if (!line)
        return false;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*line));
    build_index();
    return true;
}

bool IniDocument::delete_section(std::string_view section)
{
    const Section* found = find_section(section);
    if (!found)
        return false;
    // Comments and other lines inside the section stay; its header and keys go.
    for (std::size_t i = found->end; i-- > found->header;) {
        if (i == found->header || m_lines[i].kind() == IniLineKind::Key)
            m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
    }
    build_index();
    return true;
}

void IniDocument::insert_line(std::size_t position, std::string text)
{
    if (position > 0 && m_lines[position - 1].end().empty())
        m_lines[position - 1].set_end(kCrLf);
    m_lines.insert(
        m_lines.begin() + static_cast<std::ptrdiff_t>(position), IniLine(std::move(text), kCrLf));
}

void IniDocument::build_index()
{
    m_sections.clear();
    m_section_by_name.clear();
    std::optional<std::size_t> open; // the section whose lines are being walked, if recorded
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind() != IniLineKind::Section)
            continue;
        if (open)
            m_sections[*open].end = i;
        open.reset();
        auto [entry, added] = m_section_by_name.try_emplace(folded(m_lines[i].name()), 0);
        if (!added)
            continue;
        entry->second = m_sections.size();
        open = m_sections.size();
        m_sections.push_back({ i, m_lines.size() });
    }
}

} // namespace profile
