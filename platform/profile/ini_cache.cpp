#include "platform/profile/ini_cache.h"

#include "platform/profile/ini_file_io.h"

namespace profile {

const IniDocument* IniCache::document(const std::string& path)
{
    std::optional<FileIdentity> now = stat_identity(path);
    if (!now) {
        m_entries.erase(path);
        return nullptr;
    }
    auto cached = m_entries.find(path);
    if (cached != m_entries.end() && cached->second.identity == *now)
        return &cached->second.document;
    FileRead read = read_file(path);
    if (!read.exists || read.error != 0) {
        m_entries.erase(path);
        return nullptr;
    }
    // Keyed by what was read, which may be newer than the stat above.
    return &insert(path, identity_of(read.status), IniDocument(read.bytes)).document;
}

void IniCache::store(const std::string& path, const FileIdentity& identity, IniDocument document)
{
    insert(path, identity, std::move(document));
}

IniCache::Entry& IniCache::insert(
    const std::string& path, const FileIdentity& identity, IniDocument document)
{
    if (m_entries.size() >= kMaxFiles && !m_entries.contains(path))
        m_entries.erase(m_entries.begin());
    Entry& entry = m_entries[path];
    entry = { identity, std::move(document) };
    return entry;
}

} // namespace profile
