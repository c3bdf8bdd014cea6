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
    int check_writable(const std::string& path, const FileRead& current)
    {
        if (!current.exists)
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

IniUpdate update_ini_file(const std::string& path, const std::vector<IniEdit>& edits)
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
    IniFileLock lock(target, found == 0 ? &status : nullptr);
    if (lock.error() != 0) {
        result.error = lock.error();
        return result;
    }
    remove_abandoned_temporary_files(target);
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
