// Parsed INI files, kept so that a burst of reads parses a file once. Every lookup re-stats the
// file and parses it again only when its identity (device, inode, size, times) changed.
#pragma once

#include "platform/profile/file_identity.h"
#include "platform/profile/ini_document.h"

#include <string>
#include <unordered_map>

namespace profile {

class IniCache {
public:
    // The file as it is now, or null when it is missing or unreadable. Valid until the next call.
    const IniDocument* document(const std::string& path);
    // Records a document known to match the file with that identity (after our own write).
    void store(const std::string& path, const FileIdentity& identity, IniDocument document);

private:
    struct Entry {
        FileIdentity identity;
        IniDocument document;
    };
    static constexpr std::size_t kMaxFiles = 8;

    Entry& insert(const std::string& path, const FileIdentity& identity, IniDocument document);

    std::unordered_map<std::string, Entry> m_entries;
};

} // namespace profile
