/*
 * Checks the scheduler's decision about one entry as plain function calls, with no test bed or
 * running program. scheduled_minute turns an entry's twelve-hour time into a minute of the day,
 * moment_of turns a local time into a weekday, a minute and a day number, and judge_entry weighs
 * the two against the entry's switch, days and last turn. The verdict rows start from the same
 * entry, and a row that needs another state alters its own copy.
 */
#include "scheduler/entry_verdict.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using test_support::PrintTo;

constexpr std::int16_t kMonday = 1;
// Days since 1 January 1970: 20454 up to the start of 2026, plus 354 to reach 21 December.
constexpr std::int32_t kMondayDate = 20808; // 2026-12-21

// Builds an entry that is switched on, due on every weekday and without a last turn, so that only
// the time decides until a row changes something.
SCHED_S entry_at(std::int16_t hour, std::int16_t min, std::int16_t pm)
{
    SCHED_S entry {};
    entry.enabled = 1;
    entry.hour = hour;
    entry.min = min;
    entry.pm = pm;
    // A zeroed day_last_ran would read as Sunday, so the mark is cleared explicitly.
    forget_last_turn(entry);
    std::memset(entry.valid_days, 1, sizeof entry.valid_days);
    return entry;
}

struct MinuteCase {
    const char* name;
    std::int16_t hour, min, pm;
    int set_t;
};

class ScheduledMinute : public testing::TestWithParam<MinuteCase> { };

TEST_P(ScheduledMinute, CountsTwelveAsZeroAndAddsHalfADayForPm)
{
    const MinuteCase& row = GetParam();
    EXPECT_EQ(scheduled_minute(entry_at(row.hour, row.min, row.pm)), row.set_t);
}

// The sum is hour * 60 + min + pm * 720, with hour 12 counted as 0: 6:05 PM gives 360 + 5 + 720 =
// 1085. An hour of 0 gives the same result as 12, and a pm of 2 adds 1440, which takes the result
// past the end of the day.
INSTANTIATE_TEST_SUITE_P(Times, ScheduledMinute,
    testing::Values(MinuteCase { "Midnight", 12, 0, 0, 0 }, MinuteCase { "SixAm", 6, 0, 0, 360 },
        MinuteCase { "Noon", 12, 0, 1, 720 }, MinuteCase { "FivePastSixPm", 6, 5, 1, 1085 },
        MinuteCase { "TwoMinutesToMidnight", 11, 58, 1, 1438 },
        MinuteCase { "HalfPastOnePm", 1, 30, 1, 810 },
        MinuteCase { "UnreadableHourLikeTwelve", 0, 0, 0, 0 },
        MinuteCase { "PmTakenAsANumber", 6, 0, 2, 1800 }),
    test_support::RowName());

// An entry set for 6:05 PM (minute 1085), judged on a Monday.
struct VerdictCase {
    const char* name;
    CheckMode mode;
    std::int16_t total_t;
    EntryVerdict verdict;
    // Null leaves the entry as entry_at made it.
    void (*change)(SCHED_S&) = nullptr;
};

class JudgeEntry : public testing::TestWithParam<VerdictCase> { };

TEST_P(JudgeEntry, DecidesFromTheEntryAndTheMoment)
{
    const VerdictCase& row = GetParam();
    SCHED_S entry = entry_at(6, 5, 1);
    if (row.change)
        row.change(entry);
    EXPECT_EQ(judge_entry(entry, { kMonday, row.total_t, kMondayDate }, row.mode), row.verdict);
}

using enum CheckMode;
using enum EntryVerdict;

// In Run mode the window is five minutes long, 1085 to 1089, and 1090 is too late. In StartUp mode
// nothing fires: a time already past is marked from 1086 on, while 1085 itself is passed over
// unmarked, so a Run check in that minute can still fire it.
INSTANTIATE_TEST_SUITE_P(Moments, JudgeEntry,
    testing::Values(VerdictCase { "RunMinuteBefore", Run, 1084, PassOver },
        VerdictCase { "RunScheduledMinute", Run, 1085, Fire },
        VerdictCase { "RunFourMinutesLate", Run, 1089, Fire },
        VerdictCase { "RunFiveMinutesLate", Run, 1090, PassOver },
        VerdictCase { "StartUpMinuteBefore", StartUp, 1084, PassOver },
        VerdictCase { "StartUpScheduledMinute", StartUp, 1085, PassOver },
        VerdictCase { "StartUpMinuteAfter", StartUp, 1086, MarkPast },
        VerdictCase { "StartUpHoursAfter", StartUp, 1439, MarkPast },
        VerdictCase { "Disabled", Run, 1085, PassOver, [](SCHED_S& e) { e.enabled = 0; } },
        VerdictCase {
            "DisabledAtStartUp", StartUp, 1086, PassOver, [](SCHED_S& e) { e.enabled = 0; } },
        VerdictCase { "OddEnabledCounts", Run, 1085, Fire, [](SCHED_S& e) { e.enabled = 2; } },
        VerdictCase { "AlreadyRanToday", Run, 1085, PassOver,
            [](SCHED_S& e) {
                // Weekday and date are both set to today, because a matching weekday alone does
                // not count as having run; the row for last week shows that.
                e.day_last_ran = kMonday;
                e.date_last_ran = kMondayDate;
            } },
        VerdictCase { "RanYesterday", Run, 1085, Fire,
            [](SCHED_S& e) {
                e.day_last_ran = 0;
                e.date_last_ran = kMondayDate - 1;
            } },
        VerdictCase { "RanOnThisWeekdayLastWeek", Run, 1085, Fire,
            [](SCHED_S& e) {
                e.day_last_ran = kMonday;
                e.date_last_ran = kMondayDate - 7;
            } },
        VerdictCase {
            "NotDueToday", Run, 1085, PassOver, [](SCHED_S& e) { e.valid_days[kMonday] = 0; } },
        VerdictCase { "NotDueTodayAtStartUp", StartUp, 1086, PassOver,
            [](SCHED_S& e) { e.valid_days[kMonday] = 0; } },
        VerdictCase { "DueOnlyToday", Run, 1085, Fire,
            [](SCHED_S& e) {
                std::memset(e.valid_days, 0, sizeof e.valid_days);
                e.valid_days[kMonday] = 1;
            } },
        VerdictCase { "LateEveningWindowStopsAtMidnight", Run, 0, PassOver,
            [](SCHED_S& e) {
                // 11:58 PM is minute 1438, so five minutes would reach past midnight. Minute 0 is
                // judged as early in its own day and does not continue the evening's window, even
                // though the entry is due every day.
                e.hour = 11;
                e.min = 58;
            } }),
    test_support::RowName());

// The local date counts days, across month and year ends and leap days alike.
TEST(MomentOf, TakesTheWeekdayTheMinuteAndTheDate)
{
    std::tm local {};
    // tm_year counts from 1900 and tm_mon from 0, so 11 below is December.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 21;
    local.tm_wday = kMonday;
    local.tm_hour = 18;
    local.tm_min = 5;
    const CheckMoment now = moment_of(local);
    EXPECT_EQ(now.l_day, kMonday);
    EXPECT_EQ(now.total_t, 1085);
    EXPECT_EQ(now.l_date, kMondayDate);
    local.tm_year = 2028 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 1;
    // Only the date is compared from here on, so the weekday and time left over from December do
    // not matter.
    const std::int32_t first_of_march = moment_of(local).l_date;
    local.tm_mon = 1;
    local.tm_mday = 28;
    // 28 February to 1 March is two days because 29 February lies between them; in a common year
    // it would be one.
    EXPECT_EQ(first_of_march - moment_of(local).l_date, 2) << "2028 is a leap year";
}

} // namespace
