// Whether a folder is the user's own, and the user's data folder.
#include "platform/api/user_data_folder.h"

#include "platform/core/kernel/user_folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a package puts in the program's folder to say that it installed the program for every user.
constexpr const char* kSystemInstallMark = "system-install";

bool holds_system_install_mark(const std::string& folder)
{
    return ::faccessat(AT_FDCWD, (folder + "/" + kSystemInstallMark).c_str(), F_OK, AT_EACCESS)
        == 0;
}

} // namespace

// The owner's write bit counts as well as the access check, which grants root every folder: a
// folder its owner has made read-only is not one to write in, whoever runs the program. The mark
// keeps root's schedule out of a folder that the package manager owns.
BOOL IsUsersFolder(LPCSTR lpszFolder)
{
    struct stat status { };
    if (lpszFolder == nullptr || ::stat(lpszFolder, &status) != 0 || !S_ISDIR(status.st_mode))
        return FALSE;
    const bool owned_and_writable = status.st_uid == ::geteuid() && (status.st_mode & S_IWUSR);
    return owned_and_writable && ::faccessat(AT_FDCWD, lpszFolder, W_OK, AT_EACCESS) == 0
        && !holds_system_install_mark(lpszFolder);
}

std::string GetUserDataFolder() { return kernel::data_directory() + "/"; }
