/*
 * Gives wall-clock time and a tick count from the back end when there is one, and turns a time
 * into local calendar fields.
 */
#include "platform/api/window.h"

#include "platform/core/backend/backend.h"

#include <chrono>
#include <ctime>

// Without a back end (the command line's answers, before any display) the system's clock.
std::time_t ClockTime()
{
    return core::has_backend() ? static_cast<std::time_t>(core::backend().wall_clock_s())
                               : std::time(nullptr);
}

std::int64_t ClockTimeMs()
{
    using namespace std::chrono;
    return core::has_backend()
        ? core::backend().wall_clock_ms()
        : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::tm ClockLocalTime(std::time_t when)
{
    std::tm local {};
    localtime_r(&when, &local);
    return local;
}

DWORD GetTickCount()
{
    // Without a back end the count stays at 0, so no time seems to pass between two calls.
    return core::has_backend() ? static_cast<DWORD>(core::backend().monotonic_ms()) : 0;
}
