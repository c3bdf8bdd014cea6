/*
 * Checks the forecast of an entry's next run against a table of entry states and times of day.
 * Each row begins with the same daily 6:05 PM entry, applies its own change and asks for the next
 * run as seen on Monday 2026-12-21. The answer must be a date and minute, or nothing when the
 * entry will not run.
 */
#include "scheduler/next_run.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace {

using test_support::PrintTo;

constexpr std::int16_t kMonday = 1;
constexpr std::int32_t kMondayDate = 20808; // 2026-12-21

// Days from the Monday on which the run comes, and its minute; none for no run.
struct Run {
    int days_ahead;
    int minute;
};

// An entry set for 6:05 PM (minute 1085) on every day, looked at on a Monday.
struct NextRunCase {
    const char* name;
    // Minute of the Monday at which the question is asked, counted from midnight: 600 is 10:00 AM.
    std::int16_t total_t;
    std::optional<Run> run;
    void (*change)(SCHED_S&) = nullptr;
};

class NextRun : public testing::TestWithParam<NextRunCase> { };

TEST_P(NextRun, IsTheFirstDueMomentTheCheckWillFire)
{
    const NextRunCase& row = GetParam();
    SCHED_S entry {};
    entry.enabled = 1;
    entry.hour = 6;
    entry.min = 5;
    entry.pm = 1;
    // Clears the last turn, so that only rows which set one test its effect.
    forget_last_turn(entry);
    std::memset(entry.valid_days, 1, sizeof entry.valid_days);
    if (row.change)
        row.change(entry);
    const std::optional<DueMoment> next = next_run(entry, { kMonday, row.total_t, kMondayDate });
    // Must come before the dereference below, because reading an empty optional is undefined.
    ASSERT_EQ(next.has_value(), row.run.has_value());
    if (row.run) {
        EXPECT_EQ(*next,
            (DueMoment {
                kMondayDate + row.run->days_ahead, static_cast<std::int16_t>(row.run->minute) }));
    }
}

// Replaces the daily pattern with the given weekdays, 0 being Sunday; an empty list leaves the
// entry with no day to run.
void only(SCHED_S& entry, std::initializer_list<int> days)
{
    std::memset(entry.valid_days, 0, sizeof entry.valid_days);
    for (const int day : days)
        entry.valid_days[day] = 1;
}

// The run at 1085 stays today's through minute 1089 and moves to tomorrow at 1090, unless the
// entry has already had its turn today.
INSTANTIATE_TEST_SUITE_P(Entries, NextRun,
    testing::Values(NextRunCase { "LaterToday", 600, Run { 0, 1085 } },
        NextRunCase { "InItsWindowNotYetRun", 1089, Run { 0, 1085 } },
        NextRunCase { "WindowOverTomorrow", 1090, Run { 1, 1085 } },
        NextRunCase { "RanTodayTomorrow", 1086, Run { 1, 1085 },
            [](SCHED_S& e) { e.date_last_ran = kMondayDate; } },
        NextRunCase { "RanLastWeekToday", 600, Run { 0, 1085 },
            [](SCHED_S& e) {
                // The weekday matches today but the date is a week old, so today's run must still
                // come: the date decides, not the weekday.
                e.day_last_ran = kMonday;
                e.date_last_ran = kMondayDate - 7;
            } },
        NextRunCase { "SwitchedOff", 600, std::nullopt, [](SCHED_S& e) { e.enabled = 0; } },
        NextRunCase { "NoDays", 600, std::nullopt, [](SCHED_S& e) { only(e, {}); } },
        NextRunCase {
            "NotDueTodayNextFriday", 600, Run { 4, 1085 }, [](SCHED_S& e) { only(e, { 5 }); } },
        NextRunCase { "WeeklyRanTodayNextWeek", 600, Run { 7, 1085 },
            [](SCHED_S& e) {
                only(e, { 1 });
                e.date_last_ran = kMondayDate;
            } },
        NextRunCase {
            "SkipPassesOverTodaysRun", 600, Run { 1, 1085 }, [](SCHED_S& e) { e.skip_next = 1; } },
        NextRunCase { "SkipOnAWeeklyEntryTwoWeeks", 1200, Run { 14, 1085 },
            [](SCHED_S& e) {
                // At 1200 today's window is over, so the skip falls on next Monday and the run
                // comes 14 days ahead. A search that ended after one week would find nothing.
                only(e, { 1 });
                e.skip_next = 1;
            } },
        NextRunCase {
            "SkipOnlyWhenOne", 600, Run { 0, 1085 }, [](SCHED_S& e) { e.skip_next = 2; } },
        NextRunCase {
            "RunOnceStillRunsOnce", 600, Run { 0, 1085 }, [](SCHED_S& e) { e.run_once = 1; } },
        NextRunCase { "MidnightTomorrow", 600, Run { 1, 0 },
            [](SCHED_S& e) {
                // 12 AM is hour 12 with pm off and must become minute 0, not 720. That minute has
                // passed today, so the run is tomorrow's.
                e.hour = 12;
                e.min = 0;
                e.pm = 0;
            } },
        NextRunCase { "TwoToMidnightInItsLastMinute", 1439, Run { 0, 1438 },
            [](SCHED_S& e) {
                // 11:58 PM is minute 1438; at 1439 the entry is still due today, though five
                // minutes from its start would reach past midnight.
                e.hour = 11;
                e.min = 58;
            } }),
    test_support::RowName());

} // namespace
