#include "tests/desktop/support/first_tick.h"

#include <cstdio>
#include <ctime>

namespace desktop {

namespace {
    constexpr int kCheckInterval_s = 30;
} // namespace

// The first tick falls in that minute, or at the start of the next one, well inside the entry's
// five-minute window.
std::string first_tick_time()
{
    const std::time_t when = std::time(nullptr) + kCheckInterval_s;
    std::tm local {};
    localtime_r(&when, &local);
    const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char text[16];
    std::snprintf(
        text, sizeof text, "%02d:%02d%s", hour, local.tm_min, local.tm_hour >= 12 ? "PM" : "AM");
    return text;
}

} // namespace desktop
