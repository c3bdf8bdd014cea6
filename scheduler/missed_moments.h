// The due moments of a set that no check saw: those between the last check and now, when
// Korvalen was not running or the computer slept. A pure decision, free of side effects.
#pragma once

#include "scheduler/entry_verdict.h"

#include <cstdint>
#include <vector>

// How far back missed moments are looked for.
constexpr int kMissedDaysBack = 7;

enum class MissedFate {
    Missed, // nobody saw it: the user decides
    SkippedBySwitch, // Skip next run would have taken it
};

struct MissedMoment {
    int index; // 0 to 4
    std::int32_t date; // local date, days since 1970-01-01
    std::int16_t minute; // minute of the day
    MissedFate fate;
};

// The moments of every enabled entry after last_checked and before the first minute that the
// coming check still fires (now itself at start-up; the last four minutes of a window after a
// wake), at most kMissedDaysBack days back, oldest first. Skip next run takes an entry's first
// moment and Run once only ends it after the moment it runs, as they would have then. Nothing
// when the clock is now behind last_checked.
std::vector<MissedMoment> missed_moments(const SCHED_S (&entries)[kEntryCount],
    CheckMoment last_checked, CheckMoment now, CheckMode mode);

// The weekday, 0 (Sunday) to 6, of a local date in days since 1970-01-01 (a Thursday).
std::int16_t weekday_of(std::int32_t date);
