/*
 * Hands out parsed INI documents by path, comparing a fresh stat with the stored identity before
 * it reuses one. A rewrite takes the entry out and stores it again afterwards, so between those
 * two calls the cache does not know the path. New and rewritten files both go through insert,
 * which keeps the map within kMaxFiles entries.
 */
#include "platform/profile/ini_cache.h"

#include "platform/profile/ini_file_io.h"

namespace profile {

const IniDocument* IniCache::document(std::string_view path, bool check)
{
    auto cached = m_entries.find(path);
    if (!check)
        return cached == m_entries.end() ? nullptr : &cached->second.document;
    const std::string name(path);
    std::optional<FileIdentity> now = stat_identity(name);
    if (!now) {
        if (cached != m_entries.end())
            m_entries.erase(cached);
        return nullptr;
    }
    if (cached != m_entries.end() && cached->second.identity == *now)
        return &cached->second.document;
    FileRead read = read_file(name);
    if (!read.exists || read.error != 0) {
        // Erased by name because cached may be end() here; a name that is not in the map is simply
        // ignored.
        m_entries.erase(name);
        return nullptr;
    }
    // Keyed by what was read, which may be newer than the stat above.
    const FileIdentity identity = identity_of(read.status);
    return &insert(path, { IniDocument(std::move(read.bytes)), identity, std::move(read.file) })
                .document;
}

std::optional<KnownFile> IniCache::take(std::string_view path)
{
    auto cached = m_entries.find(path);
    if (cached == m_entries.end())
        return std::nullopt;
    KnownFile file = std::move(cached->second);
    m_entries.erase(cached);
    return file;
}

void IniCache::store(std::string_view path, KnownFile file) { insert(path, std::move(file)); }

KnownFile& IniCache::insert(std::string_view path, KnownFile file)
{
    auto cached = m_entries.find(path);
    if (cached != m_entries.end()) {
        cached->second = std::move(file);
        return cached->second;
    }
    // Only a new path can push another out. With 8 files kept, a ninth evicts whichever the map
    // lists first, not the oldest.
    if (m_entries.size() >= kMaxFiles)
        m_entries.erase(m_entries.begin());
    return m_entries.emplace(std::string(path), std::move(file)).first->second;
}

} // namespace profile
