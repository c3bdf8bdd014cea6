#include "panels/change_panel.h"
#include "platform/headless/test_bed.h"
#include "program/command_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/scheduler/schedule_scenario.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test_support::PrintTo;

using program_test::ProgramDir;
using scheduler_test::answer_open_box;
using scheduler_test::second_after;
using scheduler_test::seen_boxes;
using scheduler_test::SeenBox;
using scheduler_test::write_entry;

// Answers each expected alarm box one second after it opens, in order; a box answered opens
// the next one of the same tick at once.
void answer_each(headless::TestBed& bed, const std::vector<SeenBox>& expected)
{
    for (const SeenBox& box : expected)
        answer_open_box(bed.wait_until(second_after(box.opened_at)));
}

// Two entries due in one tick: the first one's alarm box stays open for three minutes, so the
// second fires from the check that the next tick runs inside that box, and its box opens over
// the first. When the outer check resumes, it finds the second marked; neither fires again.
TEST(DayMarks, AnEntryDueWhileAnAlarmBoxIsOpenFiresFromTheNestedCheckOnce)
{
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir set(bed);
    write_entry(set, 1, { "First", "09:00AM", "M" });
    write_entry(set, 2, { "Second", "09:00AM", "M" });
    int open_in_nested_box = 0;
    bed.wait_until("2026-12-21 09:00:51").then([&] {
        open_in_nested_box = bed.open_message_boxes();
    });
    answer_open_box(bed); // the second box
    answer_open_box(
        bed, std::int64_t { 3 } * 60 * 1000); // the first, three minutes after it opened
    bed.wait_until("2026-12-21 09:10:00").close_main();

    EXPECT_EQ(set.run(), 0);

    EXPECT_EQ(open_in_nested_box, 2);
    EXPECT_EQ(seen_boxes(bed),
        (std::vector<SeenBox> {
            { "First", "2026-12-21 09:00:00" }, { "Second", "2026-12-21 09:00:30" } }));
    ASSERT_EQ(bed.message_boxes().size(), 2u);
    EXPECT_EQ(bed.message_boxes()[0].answer, IDOK);
    EXPECT_EQ(TheSched[0].day_last_ran, 1);
    EXPECT_EQ(TheSched[1].day_last_ran, 1);
}

// An alarm box left open from Monday to Tuesday: the daily entry after it fires from the checks
// nested in the box, once on each day. Monday's check, resumed on Tuesday when the box closes,
// does not run it a third time for a Monday long gone.
TEST(DayMarks, AnAlarmBoxOpenIntoTheNextDayRunsNoLaterEntryAgainWhenItCloses)
{
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir set(bed);
    write_entry(set, 1, { "Monday", "09:00AM", "M" });
    write_entry(set, 2, { "Daily", "09:00AM", "SMTWHFA" });
    const std::vector<SeenBox> expected = { { "Monday", "2026-12-21 09:00:00" },
        { "Daily", "2026-12-21 09:00:30" }, { "Daily", "2026-12-22 09:00:00" } };
    answer_open_box(bed.wait_until(second_after(expected[1].opened_at)));
    answer_open_box(bed.wait_until(second_after(expected[2].opened_at)));
    answer_open_box(bed.wait_until("2026-12-22 10:00:00")) // Monday's
        .wait_until("2026-12-22 10:10:00")
        .close_main();

    EXPECT_EQ(set.run(), 0);

    EXPECT_EQ(seen_boxes(bed), expected);
    EXPECT_EQ(TheSched[1].day_last_ran, 2);
}

// A copy that runs from one Monday to the next: the weekly entry has its turn on both Mondays
// (the weekday of its last turn comes round again), the daily one every day, and a skip taken
// on the first Monday leaves the entry to fire on the second.
TEST(DayMarks, AWeekOfTicksFiresEveryEntryOnEachDueDayOnce)
{
    headless::TestBed bed("2026-12-21 08:59:50"); // a Monday
    const ProgramDir program(bed);
    write_entry(program, 1, { "Weekly", "09:00AM", "M" });
    write_entry(program, 2, { "Daily", "10:00AM", "SMTWHFA" });
    write_entry(
        program, 3, { .title = "Skipped", .time = "11:00AM", .days = "M", .ignore_next = "1" });
    std::vector<SeenBox> expected = { { "Weekly", "2026-12-21 09:00:00" } };
    for (int day = 21; day <= 28; ++day)
        expected.push_back({ "Daily", "2026-12-" + std::to_string(day) + " 10:00:00" });
    expected.insert(expected.end() - 1, { "Weekly", "2026-12-28 09:00:00" });
    expected.push_back({ "Skipped", "2026-12-28 11:00:00" });
    answer_each(bed, expected);
    bed.wait_until("2026-12-28 23:59:00").close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(seen_boxes(bed), expected);
    EXPECT_EQ(TheSched[0].day_last_ran, 1);
    EXPECT_EQ(program.read(3, "IgnoreNext"), "0");
}

// Two entries fire, then the change panel is opened on the first, edited, and closed while
// both are still in their window. Cancel keeps both marks; Ok forgets the edited entry's mark
// only when its time or days changed, so that entry runs again, and only that one.
struct CloseCase {
    const char* name;
    int button;
    std::vector<SeenBox> after_the_first_two;
    void (*edit)(headless::TestBed&) = nullptr;
};

class ChangePanelClosedInTheWindow : public testing::TestWithParam<CloseCase> { };

TEST_P(ChangePanelClosedInTheWindow, RunsAgainOnlyWhatOkEdited)
{
    const CloseCase& row = GetParam();
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(program, 1, { "Backup", "09:00AM", "M" });
    write_entry(program, 2, { "Tea", "09:00AM", "M" });
    std::vector<SeenBox> expected
        = { { "Backup", "2026-12-21 09:00:00" }, { "Tea", "2026-12-21 09:00:01" } };
    answer_each(bed, expected);
    bed.wait_until("2026-12-21 09:02:10").menu(IDM_CHANGE1);
    if (row.edit)
        row.edit(bed);
    bed.click(row.button);
    answer_each(bed, row.after_the_first_two);
    bed.wait_until("2026-12-21 09:10:00").close_main();

    EXPECT_EQ(program.run(), 0);

    expected.insert(expected.end(), row.after_the_first_two.begin(), row.after_the_first_two.end());
    EXPECT_EQ(seen_boxes(bed), expected);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ChangePanelClosedInTheWindow,
    testing::Values(CloseCase { "Cancel", kCancelButton, {} },
        CloseCase { "CancelAfterATimeChange", kCancelButton, {},
            [](headless::TestBed& bed) { bed.scroll(kMinuteArrows, SB_LINEUP); } },
        CloseCase { "OkUnchanged", kOkButton, {} },
        CloseCase { "OkAfterATitleChange", kOkButton, {},
            [](headless::TestBed& bed) { bed.type(kTitleEdit, "Backup home"); } },
        CloseCase { "OkAfterATimeChangeInTheWindow", kOkButton,
            { { "Backup", "2026-12-21 09:02:30" } },
            [](headless::TestBed& bed) { bed.scroll(kMinuteArrows, SB_LINEUP); } },
        CloseCase { "OkAfterADayChange", kOkButton, { { "Backup", "2026-12-21 09:02:30" } },
            [](headless::TestBed& bed) { bed.click(kFirstDayBox + 2); } }),
    test_support::RowName());

} // namespace
