#include "platform/profile/write_target.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace profile {

namespace {

    // As many links as the kernel follows in one path.
    constexpr int kMaxLinks = 40;

} // namespace

WriteTarget write_target(const std::string& path)
{
    std::filesystem::path current(path);
    for (int followed = 0; followed <= kMaxLinks; ++followed) {
        struct stat status { };
        // A missing or unreadable name ends the chain; the write reports what is wrong with it.
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return { 0, current.string() };
        std::error_code error;
        std::filesystem::path link = std::filesystem::read_symlink(current, error);
        if (error)
            return { error.value(), current.string() };
        // A relative link is relative to the folder that holds it.
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    return { ELOOP, path };
}

} // namespace profile
