/*
 * Maps the errno of a failed start to one of a few start codes, looking at the file system only to
 * split ENOENT into a missing file and a missing directory.
 */
#include "platform/system/spawn_error.h"

#include <cerrno>

#include <sys/stat.h>

namespace sys {

namespace {

    // ENOENT for a path means either the file or a directory on the way to it is missing.
    bool directory_part_exists(const std::string& program)
    {
        // Keeps the last slash: "/opt/x/run" gives "/opt/x/", and "/run" gives "/" rather than an
        // empty name.
        const std::string directory = program.substr(0, program.rfind('/') + 1);
        struct stat info;
        return stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }

} // namespace

UINT start_error_code(int error, const std::string& program)
{
    switch (error) {
    case ENOENT:
        // A name without a slash is searched for in PATH, so no single directory can be missing.
        if (program.find('/') != std::string::npos && !directory_part_exists(program))
            return kExecPathNotFound;
        return kExecFileNotFound;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
        return kExecPathNotFound;
    case EMFILE:
    case ENFILE:
        return kExecTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case ETXTBSY:
        return kExecAccessDenied;
    case ENOMEM:
    case EAGAIN:
    case E2BIG:
        return kExecNotEnoughMemory;
    case ENOEXEC:
    case ELIBBAD:
    case EINVAL:
    case EISDIR:
        return kExecNotAnExecutable;
    default:
        return kExecFileNotFound;
    }
}

} // namespace sys
