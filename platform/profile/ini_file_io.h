// Reading a whole file, and replacing one atomically: the new bytes go to a temporary file in the
// same directory, reach the disk, and are renamed over the old file, so a reader or a crash sees
// either the old file or the new one, never a torn one.
#pragma once

#include "platform/profile/file_identity.h"

#include <string>
#include <string_view>
#include <sys/stat.h>

namespace profile {

struct FileRead {
    int error = 0; // errno of a file that exists but could not be read
    bool exists = false;
    std::string bytes;
    struct stat status { };
};

FileRead read_file(const std::string& path);

struct FileReplace {
    int error = 0; // errno; 0 when the file was replaced
    FileIdentity identity; // of the new file
};

// previous is the status of the file being replaced (its permissions and owner are kept), or
// null for a new file, which gets the usual permissions under the process's umask.
FileReplace replace_file(
    const std::string& path, std::string_view bytes, const struct stat* previous);

} // namespace profile
