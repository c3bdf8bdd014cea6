// The running executable's resolved path, from the kernel.
#pragma once

#include <string>

namespace sys {

// Empty when the kernel does not tell.
std::string executable_path();

} // namespace sys
