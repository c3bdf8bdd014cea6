// GetModuleFileName: the running executable's path as the back end reports it (the resolved
// path from the kernel, unless a test bed places the program elsewhere).
#include "platform/api/module.h"

#include "platform/core/backend/backend.h"
#include "platform/system/executable_path.h"

#include <climits>
#include <cstring>

#include <unistd.h>

std::string sys::executable_path()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length < 0 || length == static_cast<ssize_t>(sizeof path))
        return {};
    return std::string(path, static_cast<std::size_t>(length));
}

std::string core::Backend::executable_path() { return sys::executable_path(); }

// There is one module, so the instance does not matter.
int GetModuleFileName(HINSTANCE /*instance*/, LPSTR buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    const std::string path
        = core::has_backend() ? core::backend().executable_path() : sys::executable_path();
    const int kept
        = static_cast<int>(path.size()) < size - 1 ? static_cast<int>(path.size()) : size - 1;
    std::memcpy(buffer, path.data(), static_cast<std::size_t>(kept));
    buffer[kept] = '\0';
    return kept;
}
