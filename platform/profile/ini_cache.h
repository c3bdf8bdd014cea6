// Parsed INI files, kept so that reads parse a file once and a rewrite need not read it again.
// A lookup stats the file and parses it again only when its identity (device, inode, size, times)
// changed; each kept file stays open, so its inode cannot be taken by another file meanwhile.
#pragma once

#include "platform/profile/known_file.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace profile {

class IniCache {
public:
    // The file as it is now, or null when it is missing or unreadable; unchecked, the file as
    // last found. Valid until the next call.
    const IniDocument* document(std::string_view path, bool check = true);
    // The kept file, taken out of the cache for a rewrite.
    std::optional<KnownFile> take(std::string_view path);
    // Keeps a file after a rewrite.
    void store(std::string_view path, KnownFile file);

private:
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const
        {
            return std::hash<std::string_view>()(path);
        }
    };
    static constexpr std::size_t kMaxFiles = 8;

    KnownFile& insert(std::string_view path, KnownFile file);

    std::unordered_map<std::string, KnownFile, PathHash, std::equal_to<>> m_entries;
};

} // namespace profile
