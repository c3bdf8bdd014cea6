/*
 * Works out folder paths from the environment, falling back to places below the home folder. These
 * paths are only strings: no folder is made until make_private_directory is called with one.
 */
#include "platform/core/kernel/user_folders.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kernel {

namespace {

    std::string base_directory(const char* variable, const char* default_below_home)
    {
        const char* configured = std::getenv(variable);
        if (configured && configured[0] == '/')
            return configured;
        return home_directory() + default_below_home;
    }

} // namespace

std::string home_directory()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    // Without HOME the user database is asked by real user id, and the root folder is the last
    // resort.
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "/";
}

std::string config_directory()
{
    return base_directory("XDG_CONFIG_HOME", "/.config") + "/korvalen";
}

std::string state_directory()
{
    return base_directory("XDG_STATE_HOME", "/.local/state") + "/korvalen";
}

std::string data_directory()
{
    return base_directory("XDG_DATA_HOME", "/.local/share") + "/korvalen";
}

bool make_private_directory(const std::string& path)
{
    // Starting at 1 skips the root. For "/a/b" the slash at 2 gives "/a"; then none is found and
    // the whole path is made.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    // EEXIST also comes when a plain file has the name, so the finished path must still prove to
    // be a folder.
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0)
        return false;
    if (!S_ISDIR(status.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

} // namespace kernel
