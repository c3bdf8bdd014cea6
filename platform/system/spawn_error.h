// The classic start error codes for the reasons a program could not be started here.
#pragma once

#include "platform/api/exec.h"

#include <string>

namespace sys {

// error is the errno value posix_spawnp reported for the program word `program`.
UINT start_error_code(int error, const std::string& program);

} // namespace sys
