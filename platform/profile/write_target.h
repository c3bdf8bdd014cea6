// The file a write replaces. A schedule file reached through symbolic links is replaced where the
// links end, so each link stays a link; that holds for a link whose target does not exist yet too,
// which the write then creates.
#pragma once

#include <string>

namespace profile {

struct WriteTarget {
    int error = 0; // ELOOP for a chain of links that does not end
    std::string path;
};

WriteTarget write_target(const std::string& path);

} // namespace profile
