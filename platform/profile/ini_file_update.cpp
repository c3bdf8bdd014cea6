#include "platform/profile/ini_file_update.h"

#include "platform/profile/ini_file_io.h"
#include "platform/profile/ini_file_lock.h"
#include "platform/profile/temporary_file.h"
#include "platform/profile/write_target.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace profile {

namespace {

    // Replacing by rename would get round a file's write protection, so check it first.
    int check_writable(const std::string& path, bool exists)
    {
        if (!exists)
            return 0;
        return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
    }

    // The INI file's status, or errno: no lock or temporary file is made beside a name that is not
    // a regular file (a device, a FIFO, a folder). ENOENT: not there yet.
    int regular_file_status(const std::string& path, struct stat& status)
    {
        if (::stat(path.c_str(), &status) != 0)
            return errno;
        if (S_ISREG(status.st_mode))
            return 0;
        return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    }

} // namespace

IniUpdate update_ini_file(
    const std::string& path, const std::vector<IniEdit>& edits, std::optional<KnownFile> known)
{
    IniUpdate result;
    if (path.empty()) {
        result.error = ENOENT;
        return result;
    }
    WriteTarget target_path = write_target(path);
    if (target_path.error != 0) {
        result.error = target_path.error;
        return result;
    }
    const std::string& target = target_path.path;
    struct stat status { };
    int found = regular_file_status(target, status);
    if (found != 0 && found != ENOENT) {
        result.error = found;
        return result;
    }
    // The lock goes by the name the caller gave, in its folder: a link's target may sit in a
    // folder whose own tools take a "<file>.lock" there for a lock of theirs.
    IniFileLock lock(path, found == 0 ? &status : nullptr);
    if (lock.error() != 0) {
        result.error = lock.error();
        return result;
    }
    remove_abandoned_temporary_files(target);

    // Another writer may have replaced the file before the lock was ours.
    found = regular_file_status(target, status);
    if (found != 0 && found != ENOENT) {
        result.error = found;
        return result;
    }
    bool exists = found == 0;
    KnownFile current;
    if (exists && known && identity_of(status) == known->identity) {
        current = std::move(*known);
    } else {
        FileRead read = read_file(target);
        if (read.error != 0) {
            result.error = read.error;
            return result;
        }
        exists = read.exists;
        status = read.status;
        current = { IniDocument(std::move(read.bytes)), identity_of(read.status),
            std::move(read.file) };
    }
    bool changed = false;
    for (const IniEdit& edit : edits)
        changed = current.document.apply(edit) || changed;
    if (!changed) {
        if (exists)
            result.file = std::move(current);
        return result;
    }
    result.error = check_writable(target, exists);
    if (result.error != 0)
        return result;
    FileReplace replaced
        = replace_file(target, current.document.pieces(), exists ? &status : nullptr);
    result.error = replaced.error;
    if (result.error != 0)
        return result;
    current.identity = replaced.identity;
    current.file = std::move(replaced.file);
    result.file = std::move(current);
    return result;
}

} // namespace profile
