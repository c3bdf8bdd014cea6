#include "scheduler/missed_moments.h"

#include <algorithm>
#include <tuple>

namespace {

// A moment's place in time: local date, then minute of the day.
using Place = std::tuple<std::int32_t, int>;

void add_entry_moments(
    const SCHED_S& entry, int index, Place after, Place before, std::vector<MissedMoment>& moments)
{
    if (entry.enabled == 0)
        return;
    const int set_t = scheduled_minute(entry);
    bool skip = entry.skip_next == 1;
    for (std::int32_t date = std::get<0>(after); date <= std::get<0>(before); ++date) {
        const Place place { date, set_t };
        if (place <= after || place >= before || entry.valid_days[weekday_of(date)] == 0
            || entry.date_last_ran == date)
            continue;
        moments.push_back({ index, date, static_cast<std::int16_t>(set_t),
            skip ? MissedFate::SkippedBySwitch : MissedFate::Missed });
        if (!skip && entry.run_once == 1)
            return;
        skip = false;
    }
}

} // namespace

std::int16_t weekday_of(std::int32_t date)
{
    return static_cast<std::int16_t>(((date % 7) + 11) % 7);
}

std::vector<MissedMoment> missed_moments(const SCHED_S (&entries)[kEntryCount],
    CheckMoment last_checked, CheckMoment now, CheckMode mode)
{
    std::vector<MissedMoment> moments;
    // The run check fires a moment up to four minutes after it; start-up marks every passed
    // minute of today as had, so there only the current minute is left to the check.
    const int first_open
        = mode == CheckMode::StartUp ? now.total_t : now.total_t - (kFireWindowMinutes - 1);
    const Place before { now.l_date, first_open };
    const Place after = std::max(Place { last_checked.l_date, last_checked.total_t },
        Place { now.l_date - kMissedDaysBack, now.total_t });
    if (after >= before)
        return moments;
    for (int index = 0; index < kEntryCount; ++index)
        add_entry_moments(entries[index], index, after, before, moments);
    std::stable_sort(
        moments.begin(), moments.end(), [](const MissedMoment& a, const MissedMoment& b) {
            return std::tie(a.date, a.minute) < std::tie(b.date, b.minute);
        });
    return moments;
}
