// A program that the time check started and that fails is told in a desktop notification,
// named by the entry's title, never in a box; one that returns 0 tells nothing.
#include "platform/headless/test_bed.h"
#include "tests/scheduler/schedule_scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using program_test::ProgramDir;
using scheduler_test::write_entry;

struct Notice {
    std::string summary;
    std::string body;

    bool operator==(const Notice&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Notice& notice)
    {
        return out << notice.summary << ": " << notice.body;
    }
};

std::vector<Notice> notices(const headless::TestBed& bed)
{
    std::vector<Notice> seen;
    for (const headless::ShownNotification& shown : bed.notifications())
        seen.push_back({ shown.summary, shown.body });
    return seen;
}

} // namespace

TEST(FailedProgram, IsToldByTitleInANotificationAndASuccessTellsNothing)
{
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(program, 1, { "Quiet", "09:00AM", "M", "0", "true" });
    write_entry(program, 2, { "Backup", "09:00AM", "M", "0", "sh -c 'exit 3'" });
    write_entry(program, 3, { "Sync", "09:00AM", "M", "0", "sh -c 'kill -KILL $$'" });
    write_entry(program, 4, { "", "09:00AM", "M", "0", "sh -c 'exit 1'" });
    std::vector<Notice> before_the_ends;
    bed.wait_until("2026-12-21 09:00:21")
        .then([&] { before_the_ends = notices(bed); })
        .post_program_ends()
        .wait(1000)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_TRUE(before_the_ends.empty());
    EXPECT_EQ(notices(bed),
        (std::vector<Notice> { { "Backup", "ended with exit code 3" },
            { "Sync", "was ended by SIGKILL" }, { "Program 4", "ended with exit code 1" } }));
    EXPECT_TRUE(bed.message_boxes().empty());
}

// The notification names the entry as it was when its program started, though it was changed
// while the program ran.
TEST(FailedProgram, KeepsTheTitleTheEntryHadWhenItStarted)
{
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(program, 1, { "Nightly", "09:00AM", "M", "0", "sh -c 'sleep 0.2; exit 2'" });
    bed.wait_until("2026-12-21 09:00:21")
        .then([] { std::snprintf(TheSched[0].title, sizeof TheSched[0].title, "Renamed"); })
        .post_program_ends()
        .wait(1000)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(notices(bed), (std::vector<Notice> { { "Nightly", "ended with exit code 2" } }));
}
