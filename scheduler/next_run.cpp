#include "scheduler/next_run.h"

namespace {

// With Skip next run, the run after next: two due moments are at most two weeks apart.
constexpr int kDaysLookedAhead = 14;

} // namespace

std::optional<DueMoment> next_run(const SCHED_S& entry, CheckMoment now)
{
    if (entry.enabled == 0)
        return std::nullopt;
    const int set_t = scheduled_minute(entry);
    bool skip = entry.skip_next == 1;
    for (int ahead = 0; ahead <= kDaysLookedAhead; ++ahead) {
        if (entry.valid_days[(now.l_day + ahead) % 7] == 0)
            continue;
        if (ahead == 0
            && (entry.date_last_ran == now.l_date || now.total_t >= set_t + kFireWindowMinutes))
            continue;
        if (skip) {
            skip = false;
            continue;
        }
        return DueMoment { now.l_date + ahead, static_cast<std::int16_t>(set_t) };
    }
    return std::nullopt;
}
