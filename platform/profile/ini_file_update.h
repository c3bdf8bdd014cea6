// One rewrite of an INI file: under its lock, take the file as it is now, apply the edits, and
// replace the file when they changed it. Sections that other processes wrote meanwhile are read
// here too, so no writer loses another's changes; a document the caller holds is used only when
// the file on disk is still the version it matches.
#pragma once

#include "platform/profile/ini_document.h"
#include "platform/profile/known_file.h"

#include <optional>
#include <string>
#include <vector>

namespace profile {

struct IniUpdate {
    int error = 0; // errno; 0 when the file now holds the edits
    std::optional<KnownFile> file; // the file now on disk; none when there is none or on error
};

IniUpdate update_ini_file(
    const std::string& path, const std::vector<IniEdit>& edits, std::optional<KnownFile> known);

} // namespace profile
