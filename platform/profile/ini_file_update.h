// One rewrite of an INI file: under its lock, read the file as it is now, apply the edits, and
// replace the file when they changed it. Sections that other processes wrote meanwhile are read
// here too, so no writer loses another's changes.
#pragma once

#include "platform/profile/file_identity.h"
#include "platform/profile/ini_document.h"

#include <optional>
#include <string>
#include <vector>

namespace profile {

struct IniUpdate {
    int error = 0; // errno; 0 when the file now holds the edits
    IniDocument document; // the file's content after the edits
    std::optional<FileIdentity> identity; // of the file now on disk; none when there is none
};

IniUpdate update_ini_file(const std::string& path, const std::vector<IniEdit>& edits);

} // namespace profile
