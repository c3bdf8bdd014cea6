#include "platform/headless/test_bed.h"
#include "program/control_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/scheduler/schedule_scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using program_test::ProgramDir;

using scheduler_test::answer_open_box;
using scheduler_test::seen_boxes;
using scheduler_test::SeenBox;
using scheduler_test::write_entry;

// The switches and their keys in the file, as one test step sees them.
struct Switches {
    int boxes = 0;
    std::int16_t enabled = 0, skip_next = 0, run_once = 0;
    std::string file_enabled, file_ignore_next, file_run_once;

    bool operator==(const Switches&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Switches& s)
{
    return out << s.boxes << " boxes, enabled " << s.enabled << " skip_next " << s.skip_next
               << " run_once " << s.run_once << ", file Enabled=" << s.file_enabled
               << " IgnoreNext=" << s.file_ignore_next << " RunOnce=" << s.file_run_once;
}

Switches switches_of(const headless::TestBed& bed, const ProgramDir& set, int entry)
{
    const SCHED_S& e = TheSched[entry - 1];
    return { static_cast<int>(bed.message_boxes().size()), e.enabled, e.skip_next, e.run_once,
        set.read(entry, "Enabled"), set.read(entry, "IgnoreNext"), set.read(entry, "RunOnce") };
}

// Both switches set: Monday's run is passed over and only the skip is used up, saved at once;
// Wednesday's run fires and switches the entry off, saved once its alarm shows.
TEST(SkipAndRunOnce, TheSkipTakesTheFirstDueDayAndTheRunOnceTheNext)
{
    headless::TestBed bed("2026-12-21 08:59:00");
    const ProgramDir set(bed);
    write_entry(set, 1,
        { .title = "Both", .time = "09:00AM", .days = "MW", .ignore_next = "1", .run_once = "1" });
    Switches after_monday, in_wednesday_box;
    bed.wait_until("2026-12-21 09:10:00").then([&] { after_monday = switches_of(bed, set, 1); });
    bed.wait_until("2026-12-23 09:00:01").then([&] {
        in_wednesday_box = switches_of(bed, set, 1);
    });
    answer_open_box(bed).wait_until("2026-12-23 09:10:00").close_main();

    EXPECT_EQ(set.run(), 0);

    EXPECT_EQ(after_monday, (Switches { 0, 1, 0, 1, "1", "0", "1" }));
    // Switching off leaves the run-once switch set, and the save writes it as it stands.
    EXPECT_EQ(in_wednesday_box, (Switches { 1, 0, 0, 1, "0", "0", "1" }));
    EXPECT_EQ(seen_boxes(bed), (std::vector<SeenBox> { { "Both", "2026-12-23 09:00:00" } }));
}

// Started after its time, the entry is marked for the day but its skip waits for the next due
// day.
TEST(SkipAndRunOnce, TheStartUpCheckLeavesTheSkipForTheNextDueDay)
{
    headless::TestBed bed("2026-12-21 08:59:00");
    const ProgramDir set(bed);
    write_entry(set, 1, { .title = "Early", .time = "08:00AM", .days = "MW", .ignore_next = "1" });
    Switches after_start, after_wednesday;
    std::int16_t marked_on = -1;
    bed.then([&] {
           after_start = switches_of(bed, set, 1);
           marked_on = TheSched[0].day_last_ran;
       })
        .wait_until("2026-12-23 08:10:00")
        .then([&] { after_wednesday = switches_of(bed, set, 1); })
        .close_main();

    EXPECT_EQ(set.run(), 0);

    EXPECT_EQ(marked_on, 1);
    EXPECT_EQ(after_start, (Switches { 0, 1, 1, 0, "1", "1", "0" }));
    EXPECT_EQ(after_wednesday, (Switches { 0, 1, 0, 0, "1", "0", "0" }));
}

// Only the value 1 counts for either switch: other values, from a hand-edited file, leave the
// entry firing each due day, with nothing changed or saved.
TEST(SkipAndRunOnce, ValuesOtherThanOneDoNothing)
{
    headless::TestBed bed("2026-12-21 08:59:00");
    const ProgramDir set(bed);
    write_entry(set, 1,
        { .title = "Two", .time = "09:00AM", .days = "MW", .ignore_next = "2", .run_once = "2" });
    write_entry(set, 2,
        { .title = "Minus",
            .time = "09:05AM",
            .days = "MW",
            .ignore_next = "-1",
            .run_once = "-1" });
    for (const char* at : { "2026-12-21 09:00:01", "2026-12-21 09:05:01", "2026-12-23 09:00:01",
             "2026-12-23 09:05:01" })
        answer_open_box(bed.wait_until(at));
    bed.wait_until("2026-12-23 09:10:00").close_main();

    EXPECT_EQ(set.run(), 0);

    EXPECT_EQ(seen_boxes(bed),
        (std::vector<SeenBox> { { "Two", "2026-12-21 09:00:00" },
            { "Minus", "2026-12-21 09:05:00" }, { "Two", "2026-12-23 09:00:00" },
            { "Minus", "2026-12-23 09:05:00" } }));
    EXPECT_EQ(switches_of(bed, set, 1), (Switches { 4, 1, 2, 2, "1", "2", "2" }));
    EXPECT_EQ(switches_of(bed, set, 2), (Switches { 4, 1, -1, -1, "1", "-1", "-1" }));
}

// A run-once alarm fired while the list panel is shown: its box there is unticked by the time
// the alarm box opens, and the switch-off is saved while that box is open.
TEST(SkipAndRunOnce, ARunOnceAlarmIsUntickedOnTheListPanelBeforeItsBoxOpens)
{
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir set(bed);
    write_entry(set, 3, { .title = "Once", .time = "09:00AM", .days = "M", .run_once = "1" });
    UINT ticked_before = 0, ticked_in_box = 1;
    int open_in_box = 0;
    std::string file_in_box;
    bed.then([&] { ticked_before = bed.checked(kFirstProgramBox + 2); })
        .wait_until("2026-12-21 09:00:01")
        .then([&] {
            open_in_box = bed.open_message_boxes();
            ticked_in_box = bed.checked(kFirstProgramBox + 2);
            file_in_box = set.read(3, "Enabled");
        });
    answer_open_box(bed).close_main();

    EXPECT_EQ(set.run(), 0);

    EXPECT_EQ(ticked_before, 1u);
    EXPECT_EQ(open_in_box, 1);
    EXPECT_EQ(ticked_in_box, 0u);
    EXPECT_EQ(file_in_box, "0");
    EXPECT_EQ(seen_boxes(bed), (std::vector<SeenBox> { { "Once", "2026-12-21 09:00:00" } }));
}

} // namespace
