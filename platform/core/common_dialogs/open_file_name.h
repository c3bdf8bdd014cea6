// How the Open dialog judges a name the user gave: folders open, the default extension is
// added, and names that must exist are checked.
#pragma once

#include "platform/api/types.h"
#include "platform/core/common_dialogs/file_dialog_service.h"

#include <string>

namespace core {

// flags: OFN_FILEMUSTEXIST (implies OFN_PATHMUSTEXIST) and OFN_PATHMUSTEXIST are honoured.
NameDecision judge_open_name(
    const std::string& path, const std::string& default_extension, DWORD flags);

} // namespace core
