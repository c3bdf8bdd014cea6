/*
 * Checks which due moments are reported for a gap between two time checks. Each table row starts
 * from an entry due daily at 6:00 PM, optionally alters it, and gives the last check, the current
 * one and the mode; the test then compares dates and fates in order. The last two tests cover the
 * ordering across several entries and the date-to-weekday arithmetic that the rows themselves rely
 * on through at().
 */
#include "scheduler/missed_moments.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using test_support::PrintTo;

constexpr std::int32_t kMonday = 20808; // 2026-12-21
constexpr std::int16_t kSixPm = 1080;

// The weekday is derived from the date, so a row cannot pair a date with the wrong day. The minute
// counts from midnight, so 1100 is 6:20 PM.
CheckMoment at(std::int32_t date, int minute)
{
    return { weekday_of(date), static_cast<std::int16_t>(minute), date };
}

// An entry at 6:00 PM every day.
SCHED_S daily_at_six_pm()
{
    SCHED_S entry {};
    entry.enabled = 1;
    entry.hour = 6;
    entry.pm = 1;
    // Zero is a real date here, 1970-01-01, so the zero fill alone would not plainly mean that the
    // entry has had no turn yet.
    forget_last_turn(entry);
    std::memset(entry.valid_days, 1, sizeof entry.valid_days);
    return entry;
}

struct Expected {
    int days_after_monday;
    MissedFate fate = MissedFate::Missed;
};

struct GapCase {
    const char* name;
    CheckMoment last_checked;
    CheckMoment now;
    // Decides how soon a moment counts as missed: at start-up, 1082 is already too late for 1080,
    // while in a running program 1084 is still left to the check and 1085 is not.
    CheckMode mode;
    std::vector<Expected> expected;
    // Runs on the finished 6:00 PM entry, so a row sets only what differs; null leaves the entry
    // as it is.
    void (*change)(SCHED_S&) = nullptr;
};

class MissedMoments : public testing::TestWithParam<GapCase> { };

TEST_P(MissedMoments, ListsTheMomentsNoCheckSaw)
{
    const GapCase& row = GetParam();
    // The other entries stay zeroed and so switched off, which is why each moment found must have
    // index 0.
    SCHED_S entries[kEntryCount] {};
    entries[0] = daily_at_six_pm();
    if (row.change)
        row.change(entries[0]);
    const std::vector<MissedMoment> moments
        = missed_moments(entries, row.last_checked, row.now, row.mode);
    // Stops the test on a size mismatch, since the loop indexes row.expected by the position in
    // moments.
    ASSERT_EQ(moments.size(), row.expected.size());
    for (std::size_t i = 0; i < moments.size(); ++i) {
        EXPECT_EQ(moments[i].index, 0);
        EXPECT_EQ(moments[i].date, kMonday + row.expected[i].days_after_monday) << i;
        EXPECT_EQ(moments[i].minute, kSixPm);
        EXPECT_EQ(moments[i].fate, row.expected[i].fate) << i;
    }
}

using enum CheckMode;
using enum MissedFate;

// Expected days count from Monday and may be negative: a last check 30 days back yields only -6 to
// 0, seven dates with today included.
INSTANTIATE_TEST_SUITE_P(Gaps, MissedMoments,
    testing::Values(GapCase { "DailyOverThreeDays", at(kMonday, 1140), at(kMonday + 3, 1100),
                        StartUp, { { 1 }, { 2 }, { 3 } } },
        GapCase { "WeeklyOverThreeDays", at(kMonday, 1140), at(kMonday + 3, 1100), StartUp,
            { { 2 } },
            [](SCHED_S& e) {
                std::memset(e.valid_days, 0, sizeof e.valid_days);
                e.valid_days[3] = 1; // Wednesday
            } },
        GapCase {
            "AsleepFromFiveToTwentyPastSix", at(kMonday, 1020), at(kMonday, 1100), Run, { { 0 } } },
        GapCase { "WokenInsideTheWindow", at(kMonday, 1020), at(kMonday, 1084), Run, {} },
        GapCase { "WokenJustAfterTheWindow", at(kMonday, 1020), at(kMonday, 1085), Run, { { 0 } } },
        GapCase { "StartedInTheMinute", at(kMonday, 1020), at(kMonday, kSixPm), StartUp, {} },
        GapCase {
            "StartedTwoMinutesLate", at(kMonday, 1020), at(kMonday, 1082), StartUp, { { 0 } } },
        GapCase { "CheckedAfterTheMoment", at(kMonday, 1090), at(kMonday + 1, 600), StartUp, {} },
        GapCase { "ClockSetBack", at(kMonday + 1, 1100), at(kMonday, 1100), StartUp, {} },
        GapCase { "AtMostSevenDaysBack", at(kMonday - 30, 0), at(kMonday, 1100), StartUp,
            { { -6 }, { -5 }, { -4 }, { -3 }, { -2 }, { -1 }, { 0 } } },
        GapCase { "SwitchedOff", at(kMonday, 1020), at(kMonday + 2, 1100), StartUp, {},
            [](SCHED_S& e) { e.enabled = 0; } },
        GapCase { "SkipNextTakesTheFirst", at(kMonday, 1020), at(kMonday + 1, 1100), StartUp,
            { { 0, SkippedBySwitch }, { 1 } }, [](SCHED_S& e) { e.skip_next = 1; } },
        GapCase { "RunOnceEndsAfterItsRun", at(kMonday, 1020), at(kMonday + 2, 1100), StartUp,
            { { 0 } }, [](SCHED_S& e) { e.run_once = 1; } },
        GapCase { "SkipNextThenRunOnce", at(kMonday, 1020), at(kMonday + 3, 1100), StartUp,
            { { 0, SkippedBySwitch }, { 1 } },
            [](SCHED_S& e) {
                // The skip uses up Monday and the single run falls on Tuesday, so Wednesday and
                // Thursday are not listed although the gap covers them.
                e.skip_next = 1;
                e.run_once = 1;
            } },
        GapCase { "AlreadyHadItsTurnThatDay", at(kMonday, 1020), at(kMonday + 1, 1100), StartUp,
            { { 0 } }, [](SCHED_S& e) { e.date_last_ran = kMonday + 1; } },
        GapCase {
            "AcrossMidnightAfterAWake", at(kMonday, 1000), at(kMonday + 1, 2), Run, { { 0 } } }),
    test_support::RowName());

TEST(MissedMomentsOfASet, ComeOldestFirstAcrossEntries)
{
    SCHED_S entries[kEntryCount] {};
    entries[0] = daily_at_six_pm();
    entries[3] = daily_at_six_pm();
    // Entry 3 is now due at minute 360, before entry 0 at 1080. From Monday 7:00 PM to Tuesday
    // 6:20 PM each comes due once, on Tuesday, so index order would give the wrong result.
    entries[3].pm = 0; // 6:00 AM
    const std::vector<MissedMoment> moments
        = missed_moments(entries, at(kMonday, 1140), at(kMonday + 1, 1100), StartUp);
    ASSERT_EQ(moments.size(), 2U);
    EXPECT_EQ(moments[0].index, 3);
    EXPECT_EQ(moments[0].minute, 360);
    EXPECT_EQ(moments[1].index, 0);
    EXPECT_EQ(moments[1].date, kMonday + 1);
}

TEST(MissedMomentsOfASet, WeekdaysOfDates)
{
    EXPECT_EQ(weekday_of(0), 4); // 1970-01-01, a Thursday
    // Dates before 1970 must work too: the day before that Thursday is a Wednesday, 3, with Sunday
    // as 0.
    EXPECT_EQ(weekday_of(-1), 3);
    EXPECT_EQ(weekday_of(kMonday), 1);
    EXPECT_EQ(weekday_of(kMonday + 6), 0);
}

} // namespace
