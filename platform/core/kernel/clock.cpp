#include "platform/api/window.h"

#include "platform/core/backend/backend.h"

std::time_t ClockTime() { return static_cast<std::time_t>(core::backend().wall_clock_s()); }

std::tm ClockLocalTime(std::time_t when)
{
    std::tm local {};
    localtime_r(&when, &local);
    return local;
}
