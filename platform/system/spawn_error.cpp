#include "platform/system/spawn_error.h"

#include <cerrno>

#include <sys/stat.h>

namespace sys {

namespace {

    constexpr UINT file_not_found = 2;
    constexpr UINT path_not_found = 3;
    constexpr UINT too_many_open_files = 4;
    constexpr UINT access_denied = 5;
    constexpr UINT out_of_memory = 8;
    constexpr UINT not_an_executable = 11;

    // ENOENT for a path means either the file or a directory on the way to it is missing.
    bool directory_part_exists(const std::string& program)
    {
        const std::string directory = program.substr(0, program.rfind('/') + 1);
        struct stat info;
        return stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }

} // namespace

UINT start_error_code(int error, const std::string& program)
{
    switch (error) {
    case ENOENT:
        if (program.find('/') != std::string::npos && !directory_part_exists(program))
            return path_not_found;
        return file_not_found;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
        return path_not_found;
    case EMFILE:
    case ENFILE:
        return too_many_open_files;
    case EACCES:
    case EPERM:
    case ETXTBSY:
        return access_denied;
    case ENOMEM:
    case EAGAIN:
    case E2BIG:
        return out_of_memory;
    case ENOEXEC:
    case ELIBBAD:
    case EINVAL:
    case EISDIR:
        return not_an_executable;
    default:
        return file_not_found;
    }
}

} // namespace sys
