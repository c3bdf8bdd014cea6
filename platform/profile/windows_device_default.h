// While WIN.INI has no [windows] device value, the system's default printer stands in for it.
#pragma once

#include "platform/api/types.h"

#include <optional>
#include <string>

namespace profile {

// "device,driver,port" of the print service's default printer, for the [windows] device key
// only (names in any case, blanks around them ignored, as the profile functions take them); none
// for other keys or without a default printer.
std::optional<std::string> windows_device_default(LPCSTR section, LPCSTR key);

} // namespace profile
