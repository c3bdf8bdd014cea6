/*
 * Turns a local time into weekday, minute and day number, and judges an entry against them.
 * Nothing is changed here: the caller acts on the verdict and marks the entry.
 */
#include "scheduler/entry_verdict.h"

#include <chrono>

CheckMoment moment_of(const std::tm& local)
{
    using namespace std::chrono;
    const year_month_day date { year(local.tm_year + 1900),
        month(static_cast<unsigned>(local.tm_mon + 1)), day(static_cast<unsigned>(local.tm_mday)) };
    return { static_cast<std::int16_t>(local.tm_wday),
        static_cast<std::int16_t>(local.tm_hour * 60 + local.tm_min),
        static_cast<std::int32_t>(sys_days(date).time_since_epoch().count()) };
}

int scheduled_minute(const SCHED_S& entry)
{
    // 6:05 PM is 360 + 720 + 5 = 1085; 12:05 AM is 5, as 12 % 12 is 0.
    return (entry.hour % 12) * 60 + entry.pm * 720 + entry.min;
}

EntryVerdict judge_entry(const SCHED_S& entry, CheckMoment now, CheckMode mode)
{
    if (entry.enabled == 0 || entry.date_last_ran == now.l_date || entry.valid_days[now.l_day] == 0)
        return EntryVerdict::PassOver;
    const int set_t = scheduled_minute(entry);
    // An entry due in the current minute is not past yet and stays unmarked, so a run check can
    // still fire it.
    if (mode == CheckMode::StartUp)
        return set_t < now.total_t ? EntryVerdict::MarkPast : EntryVerdict::PassOver;
    // An entry set for 1085 fires from 1085 to 1089. The window ends at midnight, where total_t
    // starts again from 0.
    const bool in_window = set_t <= now.total_t && now.total_t < set_t + kFireWindowMinutes;
    return in_window ? EntryVerdict::Fire : EntryVerdict::PassOver;
}
