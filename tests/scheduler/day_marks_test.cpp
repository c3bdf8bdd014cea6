#include "app/globals.h"
#include "platform/headless/test_bed.h"
#include "schedule/schedule.h"
#include "tests/scheduler/schedule_scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app_test::reset_shell_globals;
using app_test::run_win_main;
using app_test::ScheduleSet;
using scheduler_test::answer_open_box;
using scheduler_test::seen_boxes;
using scheduler_test::SeenBox;
using scheduler_test::write_entry;

// Each test owns a set of its own in the shared schedule file (see win_main_run.h).
constexpr int kNestedSet = 3140;
constexpr int kReloadSet = 3141;

// Two entries due in one tick: the first one's alarm box stays open for three minutes, so the
// second fires from the check that the next tick runs inside that box, and its box opens over
// the first. When the outer check resumes, it finds the second marked; neither fires again.
TEST(DayMarks, AnEntryDueWhileAnAlarmBoxIsOpenFiresFromTheNestedCheckOnce)
{
    const ScheduleSet set(kNestedSet);
    write_entry(set, 1, { "First", "09:00AM", "M" });
    write_entry(set, 2, { "Second", "09:00AM", "M" });
    headless::TestBed bed("2026-12-21 08:59:50");
    reset_shell_globals();
    int open_in_nested_box = 0;
    bed.wait_until("2026-12-21 09:00:51").then([&] {
        open_in_nested_box = bed.open_message_boxes();
    });
    answer_open_box(bed); // the second box
    answer_open_box(bed, 3 * 60 * 1000); // the first, three minutes after it opened
    bed.wait_until("2026-12-21 09:10:00").close_main();

    EXPECT_EQ(run_win_main(set.command_line()), 0);

    EXPECT_EQ(open_in_nested_box, 2);
    EXPECT_EQ(seen_boxes(bed),
        (std::vector<SeenBox> {
            { "First", "2026-12-21 09:00:20" }, { "Second", "2026-12-21 09:00:50" } }));
    ASSERT_EQ(bed.message_boxes().size(), 2u);
    EXPECT_EQ(bed.message_boxes()[0].answer, IDOK);
    EXPECT_EQ(TheSched[0].day_last_ran, 1);
    EXPECT_EQ(TheSched[1].day_last_ran, 1);
}

// A reload clears the marks, as the change panel's Cancel does: an entry that fired less than
// five minutes before fires again at the next tick, and then not again.
TEST(DayMarks, AReloadLetsAnEntryInItsWindowFireAgain)
{
    const ScheduleSet set(kReloadSet);
    write_entry(set, 1, { "Again", "09:00AM", "M" });
    headless::TestBed bed("2026-12-21 08:59:50");
    reset_shell_globals();
    answer_open_box(bed.wait_until("2026-12-21 09:00:21"));
    bed.wait_until("2026-12-21 09:03:00").then([] { LoadSchedule(); });
    answer_open_box(bed.wait_until("2026-12-21 09:03:21"));
    bed.wait_until("2026-12-21 09:10:00").close_main();

    EXPECT_EQ(run_win_main(set.command_line()), 0);

    EXPECT_EQ(seen_boxes(bed),
        (std::vector<SeenBox> {
            { "Again", "2026-12-21 09:00:20" }, { "Again", "2026-12-21 09:03:20" } }));
}

} // namespace
