// The real program on the real clock and its real 30-second timer: an entry set for the minute
// in which the first tick falls starts its program at that tick, and the set's history in the
// user's state folder says so.
#include "platform/win16.h"
#include "scheduler/run_history.h"
#include "tests/desktop/support/child_process.h"
#include "tests/desktop/support/first_tick.h"
#include "tests/desktop/support/program_copy.h"
#include "tests/desktop/support/x_desktop.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/wait.h>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

// Room for a machine busy with the parallel headless tests.
constexpr auto kStartTimeout = 30s;

TEST(SchedulerRealClock, TheFirstTickStartsAnEntryDueInItsMinute)
{
    if (!has_display())
        GTEST_SKIP() << "no X display for the desktop tests";
    const TempDir dir;
    const std::string script = dir.file("fired.sh");
    const std::string fired = dir.file("fired");
    write_bytes(script, "#!/bin/sh\necho \"$2\" > \"$1.part\" && mv \"$1.part\" \"$1\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    const std::string time = first_tick_time();
    const ProgramCopy copy;
    copy.write_schedule("[Schedule1-Entry1]\nTitle=Tick\nProgram=" + script + " " + fired
        + " tick\nEnabled=1\nIgnoreNext=0\nRunOnce=0\nAlarm=0\nTime=" + time + "\nDays=SMTWHFA\n");
    const std::unique_ptr<ChildProcess> program = copy.start({ "1" });
    const std::optional<WindowId> window = wait_for_window("Korvalen 1", kStartTimeout);
    ASSERT_TRUE(window) << "no window captioned \"Korvalen 1\"; stderr: " << copy.error_output();

    EXPECT_TRUE(wait_until([&] { return std::filesystem::exists(fired); }, kFirstTickTimeout))
        << "nothing started for an entry set for " << time;
    EXPECT_EQ(read_bytes(fired), "tick\n");
    EXPECT_TRUE(wait_until(
        [&] { return !read_run_history(copy.schedule_file().c_str(), 1, 5).records.empty(); },
        kStartTimeout))
        << "no run recorded in " << RunRecordFile(copy.schedule_file().c_str(), 1).path();
    const std::vector<RunRecord> records
        = read_run_history(copy.schedule_file().c_str(), 1, 5).records;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fate, RunFate::Started);
    EXPECT_EQ(records[0].entry, 1);
    EXPECT_EQ(records[0].title, "Tick");

    request_close(*window);
    const std::optional<int> status = program->wait_for_exit(kStartTimeout);
    ASSERT_TRUE(status) << "the program did not end after its window was closed";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_EQ(ini_value(copy.schedule(), "Schedule1-Entry1", "Enabled"), "1");
}

} // namespace
