// Reading a whole file, and replacing one atomically: the new bytes go to a temporary file in the
// same directory, reach the disk, and are renamed over the old file, so a reader or a crash sees
// either the old file or the new one, never a torn one.
#pragma once

#include "platform/profile/descriptor.h"
#include "platform/profile/file_bytes.h"
#include "platform/profile/file_identity.h"

#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace profile {

struct FileRead {
    int error = 0; // errno of a file that exists but could not be read; EFBIG over kMaxIniBytes
    bool exists = false;
    FileBytes bytes;
    struct stat status { };
    Descriptor file; // still open on what was read
};

FileRead read_file(const std::string& path);

struct FileReplace {
    int error = 0; // errno; 0 when the file was replaced
    FileIdentity identity; // of the new file
    Descriptor file; // still open on the new file
};

// pieces are the new bytes, written one after the other. previous is the status of the file
// being replaced (its permissions and owner are kept), or null for a new file, which gets the
// usual permissions under the process's umask.
FileReplace replace_file(const std::string& path, const std::vector<std::string_view>& pieces,
    const struct stat* previous);

} // namespace profile
