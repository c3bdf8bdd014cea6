/*
 * Turns the result of a stat call into an identity that compares equal only while device, inode,
 * size and both times match.
 */
#include "platform/profile/file_identity.h"

namespace profile {

namespace {

    std::int64_t nanoseconds(const struct timespec& time)
    {
        // For example, 2 s and 5 ns give 2,000,000,005.
        return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    }

} // namespace

FileIdentity identity_of(const struct stat& status)
{
    return { status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim),
        nanoseconds(status.st_ctim) };
}

std::optional<FileIdentity> stat_identity(const std::string& path)
{
    struct stat status { };
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return identity_of(status);
}

} // namespace profile
