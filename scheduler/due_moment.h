// A due moment: the local date and the minute of the day at which an entry is due, as the time
// check judges it. Records of runs, the next run and missed runs name their moment so.
#pragma once

#include "schedule/schedule.h"
#include "scheduler/entry_verdict.h"

#include <compare>
#include <cstdint>

struct DueMoment {
    std::int32_t date = 0; // days since 1970-01-01
    std::int16_t minute = 0; // 0 to 1439

    auto operator<=>(const DueMoment&) const = default;
};

// The entry's scheduled minute on the day of `now`.
inline DueMoment due_moment_of(const SCHED_S& entry, CheckMoment now)
{
    return { now.l_date, static_cast<std::int16_t>(scheduled_minute(entry)) };
}
