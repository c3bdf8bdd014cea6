// Another program holds the schedule file's lock for a minute: a due entry still runs in its
// minute, before the box that says its change could not be saved is answered, and the change
// reaches the file with the next save after the lock.
#include "program/control_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/platform/profile/lock_holder.h"
#include "tests/scheduler/schedule_scenario.h"
#include "tests/support/poll.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using program_test::EntryLines;
using program_test::ProgramDir;
using scheduler_test::answer_open_box;
using scheduler_test::seen_boxes;
using scheduler_test::SeenBox;
using scheduler_test::write_entry;
using test_support::PrintTo;

constexpr const char* kSaveFailure = "The schedule could not be saved";

bool starts_with(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

// The started program runs on its own, outside the virtual clock.
bool appears(const std::string& path)
{
    return test_support::poll_until(
        [&] { return std::filesystem::exists(path); }, std::chrono::seconds(10));
}

struct HeldLockCase {
    const char* name;
    bool alarm;
};

class HeldLock : public testing::TestWithParam<HeldLockCase> { };

// The tick at 09:00:00 fires the run-once entry. Looked at while the box about the failed save
// is open: the alarm rings and its box is open beneath, or the program has started.
TEST_P(HeldLock, ARunOnceEntryRunsBeforeTheFailedSaveIsToldAndIsSavedOnceTheLockIsFree)
{
    const HeldLockCase& row = GetParam();
    const TempDir dir;
    const std::string started = dir.file("started");
    const std::string command = row.alarm ? "" : "touch " + started;
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(program, 1,
        { .title = "Stretch",
            .time = "09:00AM",
            .days = "M",
            .alarm = row.alarm ? "1" : "0",
            .program = command.c_str(),
            .run_once = "1" });
    std::optional<LockHolder> other_program;
    other_program.emplace(program.schedule_file() + ".lock");
    bool ran = false;
    int open_boxes = 0;
    std::string top_box, enabled_while_held;
    bed.wait_until("2026-12-21 09:00:01").then([&] {
        open_boxes = bed.open_message_boxes();
        top_box = open_boxes > 0 ? bed.message_boxes().back().text : "";
        ran = row.alarm ? !bed.sound().requests().empty() : appears(started);
    });
    answer_open_box(bed); // the failed save
    if (row.alarm)
        answer_open_box(bed); // the alarm beneath it
    bed.wait_until("2026-12-21 09:01:20")
        .then([&] {
            enabled_while_held = program.read(1, "Enabled");
            other_program.reset();
        })
        .click(kFirstProgramBox + 1)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_TRUE(ran);
    EXPECT_EQ(open_boxes, row.alarm ? 2 : 1);
    EXPECT_TRUE(starts_with(top_box, kSaveFailure)) << top_box;
    const std::vector<SeenBox> seen = seen_boxes(bed);
    ASSERT_EQ(seen.size(), row.alarm ? 2u : 1u);
    if (row.alarm) {
        EXPECT_EQ(seen.front(), (SeenBox { "Stretch", "2026-12-21 09:00:00" }));
    }
    EXPECT_EQ(seen.back().opened_at, "2026-12-21 09:00:00");
    EXPECT_EQ(enabled_while_held, "1");
    EXPECT_EQ(program.read(1, "Enabled"), "0");
    EXPECT_EQ(program.read(2, "Enabled"), "1");
}

INSTANTIATE_TEST_SUITE_P(Entries, HeldLock,
    testing::Values(HeldLockCase { "Alarm", true }, HeldLockCase { "Program", false }),
    test_support::RowName());

// A skip is used up and saved while the lock is held; the program due in the same minute after
// it starts before the failed save is told, and the skip reaches the file after the lock.
TEST(HeldLockSkip, TheFailedSaveOfASkipHoldsBackNoLaterEntry)
{
    const TempDir dir;
    const std::string started = dir.file("started");
    const std::string command = "touch " + started;
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(
        program, 1, { .title = "Skipped", .time = "09:00AM", .days = "M", .ignore_next = "1" });
    write_entry(program, 2,
        { .title = "Backup",
            .time = "09:00AM",
            .days = "M",
            .alarm = "0",
            .program = command.c_str() });
    std::optional<LockHolder> other_program;
    other_program.emplace(program.schedule_file() + ".lock");
    bool started_in_box = false;
    std::string top_box;
    bed.wait_until("2026-12-21 09:00:01").then([&] {
        top_box = bed.open_message_boxes() == 1 ? bed.message_boxes().back().text : "";
        started_in_box = appears(started);
    });
    answer_open_box(bed)
        .then([&] { other_program.reset(); })
        .click(kFirstProgramBox + 2)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_TRUE(starts_with(top_box, kSaveFailure)) << top_box;
    EXPECT_TRUE(started_in_box);
    EXPECT_EQ(bed.message_boxes().size(), 1u);
    EXPECT_EQ(program.read(1, "IgnoreNext"), "0");
    EXPECT_EQ(program.read(1, "Enabled"), "1");
}

} // namespace
