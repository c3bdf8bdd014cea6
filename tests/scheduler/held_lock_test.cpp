// Another program holds the schedule file's lock for a minute: a due entry still fires in its
// window, and the change its firing made reaches the file with the next save after the lock.
#include "program/control_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/platform/profile/lock_holder.h"
#include "tests/scheduler/schedule_scenario.h"
#include "tests/support/program_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using program_test::ProgramDir;
using scheduler_test::answer_open_box;
using scheduler_test::seen_boxes;
using scheduler_test::SeenBox;
using scheduler_test::write_entry;

TEST(HeldLock, ADueRunOnceAlarmFiresInItsWindowAndIsSavedOnceTheLockIsFree)
{
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(
        program, 1, { .title = "Stretch", .time = "09:00AM", .days = "M", .run_once = "1" });
    std::optional<LockHolder> other_program;
    other_program.emplace(program.schedule_file() + ".lock");
    std::string enabled_while_held;
    answer_open_box(bed.wait_until("2026-12-21 09:00:21")); // the save could not be made
    answer_open_box(bed); // the alarm, which opens as the message is answered
    bed.wait_until("2026-12-21 09:01:20")
        .then([&] {
            enabled_while_held = program.read(1, "Enabled");
            other_program.reset();
        })
        .click(kFirstProgramBox + 1)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    const std::vector<SeenBox> seen = seen_boxes(bed);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text.rfind("The schedule could not be saved", 0), 0u) << seen[0].text;
    EXPECT_EQ(seen[1], (SeenBox { "Stretch", "2026-12-21 09:00:21" }));
    EXPECT_EQ(enabled_while_held, "1");
    EXPECT_EQ(program.read(1, "Enabled"), "0");
    EXPECT_EQ(program.read(2, "Enabled"), "1");
}

} // namespace
