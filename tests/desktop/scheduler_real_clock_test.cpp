// The real program on the real clock and its real 30-second timer: an entry set for the minute
// in which the first tick falls starts its program at that tick.
#include "child_process.h"
#include "program_copy.h"
#include "tests/support/temp_dir.h"
#include "x_desktop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include <sys/wait.h>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

// Room for a machine busy with the parallel headless tests.
constexpr auto kStartTimeout = 30s;
// The first tick comes 30 seconds after the start; the rest is room for a slow machine.
constexpr auto kFireTimeout = 50s;
constexpr int kCheckInterval_s = 30;

// "hh:mmAM" as the schedule file holds it, for the local minute of `when`.
std::string schedule_time(std::time_t when)
{
    std::tm local {};
    localtime_r(&when, &local);
    const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char text[16];
    std::snprintf(
        text, sizeof text, "%02d:%02d%s", hour, local.tm_min, local.tm_hour >= 12 ? "PM" : "AM");
    return text;
}

TEST(SchedulerRealClock, TheFirstTickStartsAnEntryDueInItsMinute)
{
    if (!has_display())
        GTEST_SKIP() << "no X display for the desktop tests";
    const TempDir dir;
    const std::string script = dir.file("fired.sh");
    const std::string fired = dir.file("fired");
    write_bytes(script, "#!/bin/sh\necho \"$2\" > \"$1.part\" && mv \"$1.part\" \"$1\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    // The start-up check never marks an entry whose minute is still to come or current, and
    // the first tick falls in that minute, or at worst a little after it, well inside its window.
    const std::string time = schedule_time(std::time(nullptr) + kCheckInterval_s);
    const ProgramCopy copy;
    copy.write_schedule("[Schedule1-Entry1]\nTitle=Tick\nProgram=" + script + " " + fired
        + " tick\nEnabled=1\nIgnoreNext=0\nRunOnce=0\nAlarm=0\nTime=" + time + "\nDays=SMTWHFA\n");
    const std::unique_ptr<ChildProcess> program = copy.start({ "1" });
    const std::optional<WindowId> window = wait_for_window("Korvalen 1", kStartTimeout);
    ASSERT_TRUE(window) << "no window captioned \"Korvalen 1\"; stderr: " << copy.error_output();

    EXPECT_TRUE(wait_until([&] { return std::filesystem::exists(fired); }, kFireTimeout))
        << "nothing started for an entry set for " << time;
    EXPECT_EQ(read_bytes(fired), "tick\n");

    request_close(*window);
    const std::optional<int> status = program->wait_for_exit(kStartTimeout);
    ASSERT_TRUE(status) << "the program did not end after its window was closed";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_EQ(ini_value(copy.schedule(), "Schedule1-Entry1", "Enabled"), "1");
}

} // namespace
