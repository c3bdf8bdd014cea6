#include "platform/headless/test_bed.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/scheduler/schedule_scenario.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using program_test::ProgramDir;

using test_support::PrintTo;

using scheduler_test::answer_open_box;
using scheduler_test::seen_boxes;
using scheduler_test::SeenBox;
using scheduler_test::write_entry;

constexpr UINT kCheckTimerId = 1234;
// Any timer's tick runs the check; one of another timer leaves the check timer as it is.
constexpr UINT kOtherTimerId = 7;

// The worked times, due on Mondays and Wednesdays, from Sunday evening to Thursday: each fires
// once at the first 30-second tick of its window on each due day. The program starts at :10 of
// a minute, and the ticks fall at :00 and :30 of the wall clock all the same.
TEST(FireWindow, WorkedTimesFireAtTheFirstTickOfTheirWindowOnEachDueDay)
{
    headless::TestBed bed("2026-12-20 23:50:10");
    const ProgramDir set(bed);
    write_entry(set, 1, { "Midnight", "12:00AM", "MW" });
    write_entry(set, 2, { "Morning", "06:00AM", "MW" });
    write_entry(set, 3, { "Noon", "12:00PM", "MW" });
    write_entry(set, 4, { "Evening", "06:05PM", "MW" });
    write_entry(set, 5, { "Late", "11:58PM", "MW" });
    const std::vector<SeenBox> expected = {
        { "Midnight", "2026-12-21 00:00:00" },
        { "Morning", "2026-12-21 06:00:00" },
        { "Noon", "2026-12-21 12:00:00" },
        { "Evening", "2026-12-21 18:05:00" },
        { "Late", "2026-12-21 23:58:00" },
        { "Midnight", "2026-12-23 00:00:00" },
        { "Morning", "2026-12-23 06:00:00" },
        { "Noon", "2026-12-23 12:00:00" },
        { "Evening", "2026-12-23 18:05:00" },
        { "Late", "2026-12-23 23:58:00" },
    };
    // Each box is answered at once, and the rest of its window passes with the entry marked.
    for (const SeenBox& box : expected)
        answer_open_box(bed.wait_until(box.opened_at).wait(1000));
    bed.wait_until("2026-12-24 00:10:00").close_main();

    EXPECT_EQ(set.run(), 0);

    EXPECT_EQ(seen_boxes(bed), expected);
    const headless::ShownMessageBox& first = bed.message_boxes().front();
    EXPECT_EQ(first.caption, "Korvalen ALARM");
    EXPECT_EQ(first.style, MB_OK | MB_ICONEXCLAMATION | MB_ALERT | MB_SNOOZE);
    EXPECT_NE(first.owner, 0);
}

// An entry set for 9:00 AM on every day, the program started at various moments of Monday.
struct StartUpCase {
    const char* name;
    const char* start;
    std::vector<SeenBox> fired; // up to Tuesday 09:10
};

class StartUpCheck : public testing::TestWithParam<StartUpCase> { };

TEST_P(StartUpCheck, LeavesTheScheduledMinuteToTheFirstTickAndMarksALaterOne)
{
    const StartUpCase& row = GetParam();
    headless::TestBed bed(row.start);
    const ProgramDir set(bed);
    write_entry(set, 1, { "Nine", "09:00AM", "SMTWHFA" });
    for (const SeenBox& box : row.fired)
        answer_open_box(bed.wait_until(box.opened_at).wait(1000));
    bed.wait_until("2026-12-22 09:10:00").close_main();

    EXPECT_EQ(set.run(), 0);

    EXPECT_EQ(seen_boxes(bed), row.fired);
}

INSTANTIATE_TEST_SUITE_P(Starts, StartUpCheck,
    testing::Values(StartUpCase { "InTheMinute", "2026-12-21 09:00:00",
                        { { "Nine", "2026-12-21 09:00:30" }, { "Nine", "2026-12-22 09:00:00" } } },
        StartUpCase { "ThreeSecondsBefore", "2026-12-21 08:59:57",
            { { "Nine", "2026-12-21 09:00:00" }, { "Nine", "2026-12-22 09:00:00" } } },
        StartUpCase { "AtTheEndOfTheMinute", "2026-12-21 09:00:59",
            { { "Nine", "2026-12-21 09:01:00" }, { "Nine", "2026-12-22 09:00:00" } } },
        StartUpCase { "AMinuteLate", "2026-12-21 09:01:00", { { "Nine", "2026-12-22 09:00:00" } } },
        StartUpCase {
            "FourMinutesLate", "2026-12-21 09:04:59", { { "Nine", "2026-12-22 09:00:00" } } }),
    test_support::RowName());

// Ticks that come late, as after a busy or sleeping machine: the check timer is stopped and
// single ticks of another timer are sent at chosen moments.
TEST(FireWindow, ATickFourMinutesLateStillFiresAndNoTickInTheWindowMeansNoRun)
{
    headless::TestBed bed("2026-12-21 08:00:00");
    const ProgramDir set(bed);
    write_entry(set, 1, { "Nine", "09:00AM", "MTW" });
    auto tick_at = [&bed](const char* local_time) -> headless::TestBed& {
        return bed.wait_until(local_time).then([] {
            PostMessage(hWndMain, WM_TIMER, kOtherTimerId, 0);
        });
    };
    bed.then([] { KillTimer(hWndMain, kCheckTimerId); });
    answer_open_box(tick_at("2026-12-21 09:04:59").wait(1000));
    tick_at("2026-12-22 08:59:59");
    tick_at("2026-12-22 09:05:00");
    answer_open_box(tick_at("2026-12-23 09:00:00").wait(1000));
    bed.wait_until("2026-12-23 09:10:00").close_main();

    EXPECT_EQ(set.run(), 0);

    EXPECT_EQ(seen_boxes(bed),
        (std::vector<SeenBox> {
            { "Nine", "2026-12-21 09:04:59" }, { "Nine", "2026-12-23 09:00:00" } }));
    EXPECT_EQ(TheSched[0].day_last_ran, 3);
}

} // namespace
