// Whether a schedule entry is due at one moment: the time check's decision, free of side effects.
#pragma once

#include "schedule/schedule.h"

#include <cstdint>
#include <ctime>

// The moment an entry is judged against: weekday 0 (Sunday) to 6, minute of the day, and the
// local date in days since 1970-01-01.
struct CheckMoment {
    std::int16_t l_day;
    std::int16_t total_t;
    std::int32_t l_date;
};

enum class CheckMode { StartUp, Run };

enum class EntryVerdict {
    PassOver, // not due now, or already had its turn today
    MarkPast, // start-up found its minute already past: it has no turn today
    Fire,
};

// A fire window is the scheduled minute and the four minutes after it.
constexpr int kFireWindowMinutes = 5;

CheckMoment moment_of(const std::tm& local);

// set_t: the entry's minute of the day. Hour 12 (and an unreadable hour 0) counts as 0.
int scheduled_minute(const SCHED_S& entry);

EntryVerdict judge_entry(const SCHED_S& entry, CheckMoment now, CheckMode mode);
