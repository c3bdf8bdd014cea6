/*
 * Edits an INI file as a list of lines, so that lines an edit does not touch keep their bytes.
 * Each line is a view, either into the block that was read or into a string added since, and the
 * section index holds positions in the same list, so an insert or erase has to shift or rebuild
 * the index. Lookups and edits find the section through the index, then scan its lines for the
 * key. For writing, pieces() joins neighbouring views into runs, and once enough text has been
 * added the document is serialized and parsed anew.
 */
#include "platform/profile/ini_document.h"

#include "platform/profile/ini_text.h"
#include "platform/profile/ini_value.h"

#include <algorithm>

namespace profile {

namespace {

    // Written lines are gathered into one block again once they outweigh the bytes read.
    constexpr std::size_t kLeastAddedBytesToCompact = std::size_t { 64 } * 1024;

    bool breaks_line(std::string_view text)
    {
        return text.find('\r') != text.npos || text.find('\n') != text.npos;
    }

} // namespace

// Rejects text whose stored line would parse as something else: key "a=b" with value "c" would
// become a=b=c, where the key ends at the first '='. apply() does not make this check itself, so
// it belongs before that call.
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

IniDocument::IniDocument(FileBytes bytes)
    : m_bytes(std::move(bytes))
    , m_byte_order_mark(m_bytes.view().starts_with(kByteOrderMark))
{
    std::vector<std::uint32_t> section_lines;
    split_ini_lines(m_bytes.view().substr(m_byte_order_mark ? kByteOrderMark.size() : 0), m_lines,
        section_lines);
    build_index(section_lines);
}

IniDocument::IniDocument(std::string_view bytes)
    : IniDocument(copy_bytes(bytes))
{
}

std::optional<std::string_view> IniDocument::value(
    std::string_view section, std::string_view key) const
{
    const IniSection* found = m_index.find(section);
    if (!found)
        return std::nullopt;
    std::optional<std::uint32_t> line = find_key(*found, key);
    if (!line)
        return std::nullopt;
    return value_as_read(m_lines[*line].raw_value());
}

// An edit without a key deletes the section, and one with a key but no value deletes the key.
// Views from pieces() must not be kept across this call, since compaction replaces the text they
// point into.
bool IniDocument::apply(const IniEdit& edit)
{
    bool changed = false;
    if (!edit.key)
        changed = delete_section(edit.section);
    else if (!edit.value)
        changed = delete_key(edit.section, *edit.key);
    else
        changed = set_value(edit.section, *edit.key, *edit.value);
    if (changed)
        compact_when_worth_it();
    return changed;
}

std::vector<std::string_view> IniDocument::pieces() const
{
    std::vector<std::string_view> pieces;
    const char* run = nullptr;
    const char* run_end = nullptr;
    if (m_byte_order_mark) {
        run = m_bytes.data.get();
        run_end = run + kByteOrderMark.size();
    }
    for (const IniLine& line : m_lines) {
        if (run && line.text == run_end) {
            run_end = line.past_end();
            continue;
        }
        if (run)
            pieces.emplace_back(run, static_cast<std::size_t>(run_end - run));
        run = line.text;
        run_end = line.past_end();
    }
    if (run)
        pieces.emplace_back(run, static_cast<std::size_t>(run_end - run));
    if (!m_lines.empty() && m_lines.back().end == LineEnd::None)
        pieces.push_back(kCrLf);
    return pieces;
}

std::string IniDocument::serialize() const
{
    const std::vector<std::string_view> runs = pieces();
    std::size_t size = 0;
    for (std::string_view run : runs)
        size += run.size();
    std::string bytes;
    bytes.reserve(size);
    for (std::string_view run : runs)
        bytes += run;
    return bytes;
}

std::optional<std::uint32_t> IniDocument::find_key(
    const IniSection& section, std::string_view key) const
{
    // The first match wins, so a repeated key further down is neither read nor changed.
    for (std::uint32_t i = section.header + 1; i < section.end; ++i) {
        if (m_lines[i].kind == IniLineKind::Key && equal_ignoring_case(m_lines[i].name(), key))
            return i;
    }
    return std::nullopt;
}

bool IniDocument::set_value(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string stored = value_as_stored(value);
    IniSection* found = m_index.find(section);
    if (!found) {
        // Appended after every other line, so no section recorded so far takes its lines.
        const auto header = static_cast<std::uint32_t>(m_lines.size());
        end_line_before(header);
        m_lines.push_back(add_line('[' + std::string(section) + ']'));
        m_lines.push_back(add_line(std::string(key) + '=' + stored));
        m_index.add(m_lines[header].name(), header, header + 2);
        return true;
    }
    if (std::optional<std::uint32_t> line = find_key(*found, key)) {
        IniLine& old = m_lines[*line];
        // Reporting no change here lets a caller skip the rewrite.
        if (old.raw_value() == stored)
            return false;
        // Everything up to and including the '=' stays as it was.
        std::string text(old.bytes().substr(0, old.mark + 1));
        text += stored;
        old = add_line(std::move(text));
        return true;
    }
    std::uint32_t after = found->header;
    for (std::uint32_t i = found->header + 1; i < found->end; ++i) {
        if (m_lines[i].kind == IniLineKind::Key)
            after = i;
    }
    insert_line(after + 1, std::string(key) + '=' + stored);
    return true;
}

bool IniDocument::delete_key(std::string_view section, std::string_view key)
{
    const IniSection* found = m_index.find(section);
    if (!found)
        return false;
    std::optional<std::uint32_t> line = find_key(*found, key);
    if (!line)
        return false;
    erase_line(*line);
    return true;
}

bool IniDocument::delete_section(std::string_view section)
{
    const IniSection* found = m_index.find(section);
    if (!found)
        return false;
    // Comments and other lines inside the section stay; its header and keys go.
    const std::uint32_t header = found->header;
    // Goes backwards so that an erase does not shift lines still to be visited. The index is out
    // of date from the first erase until it is rebuilt below.
    for (std::uint32_t i = found->end; i-- > header;) {
        if (i == header || m_lines[i].kind == IniLineKind::Key)
            m_lines.erase(m_lines.begin() + i);
    }
    // A later section of the same name now comes first.
    std::vector<std::uint32_t> section_lines;
    for (std::uint32_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == IniLineKind::Section)
            section_lines.push_back(i);
    }
    build_index(section_lines);
    return true;
}

IniLine IniDocument::add_line(std::string text)
{
    // Counted before the CRLF is added, as the line's text excludes its end. The line points into
    // the string kept in m_added, so that string must not change or move while the line is in use.
    const auto size = static_cast<std::uint32_t>(text.size());
    text += kCrLf;
    m_added_bytes += text.size();
    const std::string& stored = m_added.emplace_back(std::move(text));
    return make_ini_line(stored.data(), size, LineEnd::CrLf);
}

// A line written after the last line, which has no line end, gives that line a CRLF.
void IniDocument::end_line_before(std::size_t position)
{
    if (position == 0 || m_lines[position - 1].end != LineEnd::None)
        return;
    IniLine& open = m_lines[position - 1];
    // The line's bytes may be the last of the block that was read, with no room for an end, so the
    // line is copied.
    open = add_line(std::string(open.bytes()));
}

void IniDocument::insert_line(std::uint32_t position, std::string text)
{
    end_line_before(position);
    m_lines.insert(m_lines.begin() + position, add_line(std::move(text)));
    // Each comparison adds 0 or 1. An insert at 6 moves an end of 7 to 8 and the next header from
    // 7 to 8; an insert right at a section's end extends that section.
    for (IniSection& section : m_index.sections()) {
        section.header += section.header >= position;
        section.end += section.end >= position;
    }
}

void IniDocument::erase_line(std::uint32_t position)
{
    m_lines.erase(m_lines.begin() + position);
    for (IniSection& section : m_index.sections()) {
        section.header -= section.header > position;
        section.end -= section.end > position;
    }
}

void IniDocument::build_index(const std::vector<std::uint32_t>& section_lines)
{
    std::vector<std::string_view> names;
    names.reserve(section_lines.size());
    for (const std::uint32_t i : section_lines)
        names.push_back(m_lines[i].name());
    m_index.assign(names, section_lines, static_cast<std::uint32_t>(m_lines.size()));
}

void IniDocument::compact_when_worth_it()
{
    // Replaced text stays in memory until this point. A 10 KiB file is compacted once 64 KiB have
    // been added, a 200 KiB file once 200 KiB have.
    if (m_added_bytes < std::max(kLeastAddedBytesToCompact, m_bytes.size))
        return;
    *this = IniDocument(serialize());
}

} // namespace profile
