// Who a file is and which version of it: enough to tell that a cached parse is still current.
// Files are replaced by rename, so a rewrite changes the inode; size and times catch edits made
// in place by other programs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace profile {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size_bytes = 0;
    std::int64_t mtime_ns = 0;
    std::int64_t ctime_ns = 0;

    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identity_of(const struct stat& status);
// Follows symbolic links; nothing when the file cannot be found.
std::optional<FileIdentity> stat_identity(const std::string& path);

} // namespace profile
