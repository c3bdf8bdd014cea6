/*
 * Keeps the one back end the core talks to in a pointer it does not own, and ends the process if
 * backend() finds it null.
 */
#include "platform/core/backend/backend.h"

#include <cstdio>
#include <cstdlib>

namespace core {

namespace {
    Backend* installed = nullptr;
}

void install_backend(Backend* backend) { installed = backend; }

bool has_backend() { return installed != nullptr; }

Backend& backend()
{
    if (!installed) {
        std::fputs("korvalen: the window layer was used before a back end was installed\n", stderr);
        std::abort();
    }
    return *installed;
}

} // namespace core
