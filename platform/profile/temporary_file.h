// The temporary files that replace an INI file: "<file>.tmp.<12 random letters and digits>" in
// its folder, created exclusively and locked (flock) by the writer for as long as it writes them.
// A writer killed halfway leaves its temporary file behind, unlocked, as the kernel releases the
// lock with the process; the next writer of the same user, which holds the INI file's lock,
// removes such files.
#pragma once

#include <string>
#include <sys/types.h>

namespace profile {

struct TemporaryFile {
    int fd = -1; // open for writing and locked; the caller closes it
    int error = 0; // errno when there is no file
    std::string path;
};

// mode is the file's permission bits before the umask.
TemporaryFile create_temporary_file(const std::string& ini_path, mode_t mode);

// Removes the temporary files of ini_path that this user owns and no process holds. Call it under
// the INI file's lock; files that cannot be examined are left alone.
void remove_abandoned_temporary_files(const std::string& ini_path);

} // namespace profile
