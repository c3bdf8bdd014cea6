#include "platform/profile/ini_file_update.h"

#include "platform/profile/ini_file_io.h"
#include "platform/profile/ini_file_lock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace profile {

namespace {

    // A file reached through a symbolic link is replaced where it really lives, so the
    // link stays a link.
    std::string resolved_target(const std::string& path)
    {
        struct stat status { };
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::unique_ptr<char, decltype(&std::free)> target(
            ::realpath(path.c_str(), nullptr), &std::free);
        return target ? std::string(target.get()) : path;
    }

    // Replacing by rename would get round a file's write protection, so check it first.
    int check_writable(const std::string& path, const FileRead& current)
    {
        if (!current.exists)
            return 0;
        return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
    }

} // namespace

IniUpdate update_ini_file(const std::string& path, const std::vector<IniEdit>& edits)
{
    IniUpdate result;
    if (path.empty()) {
        result.error = ENOENT;
        return result;
    }
    std::string target = resolved_target(path);
    IniFileLock lock(target);
    if (lock.error() != 0) {
        result.error = lock.error();
        return result;
    }
    FileRead current = read_file(target);
    if (current.error != 0) {
        result.error = current.error;
        return result;
    }
    result.document = IniDocument(current.bytes);
    bool changed = false;
    for (const IniEdit& edit : edits)
        changed = result.document.apply(edit) || changed;
    if (!changed) {
        if (current.exists)
            result.identity = identity_of(current.status);
        return result;
    }
    result.error = check_writable(target, current);
    if (result.error != 0)
        return result;
    FileReplace replaced = replace_file(
        target, result.document.serialize(), current.exists ? &current.status : nullptr);
    result.error = replaced.error;
    if (result.error == 0)
        result.identity = replaced.identity;
    return result;
}

} // namespace profile
