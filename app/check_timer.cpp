#include "app/check_timer.h"

#include "program/globals.h"

namespace {

// A tick this near before its second came early (a timer keeps to the monotonic clock, which a
// time server may slew against the wall clock): its check waits for the second.
constexpr std::int64_t kEarlyLimit_ms = 250;

std::int64_t ms_into_interval(std::int64_t wall_ms)
{
    const std::int64_t into = wall_ms % kCheckInterval_ms;
    return into < 0 ? into + kCheckInterval_ms : into;
}

} // namespace

std::int64_t ms_to_next_tick(std::int64_t wall_ms)
{
    return kCheckInterval_ms - ms_into_interval(wall_ms);
}

bool tick_is_early(std::int64_t wall_ms)
{
    return kCheckInterval_ms - ms_into_interval(wall_ms) <= kEarlyLimit_ms;
}

bool aim_check_timer()
{
    const std::int64_t delay = ms_to_next_tick(ClockTimeMs());
    return SetTimer(hWndMain, kCheckTimerId, static_cast<UINT>(delay), nullptr) != 0;
}
