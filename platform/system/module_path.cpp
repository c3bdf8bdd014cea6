// GetModuleFileName: the running executable's resolved path, from the kernel.
#include "platform/api/module.h"

#include <climits>
#include <cstring>

#include <unistd.h>

// There is one module, so the instance does not matter.
int GetModuleFileName(HINSTANCE /*instance*/, LPSTR buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length < 0 || length == static_cast<ssize_t>(sizeof path)) {
        buffer[0] = '\0';
        return 0;
    }
    const int kept = static_cast<int>(length) < size - 1 ? static_cast<int>(length) : size - 1;
    std::memcpy(buffer, path, static_cast<std::size_t>(kept));
    buffer[kept] = '\0';
    return kept;
}
