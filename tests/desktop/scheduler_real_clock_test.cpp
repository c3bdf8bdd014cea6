// The real program on the real clock and its real 30-second timer, which ticks at seconds :00
// and :30 of the wall clock: an entry set for the minute in which the first tick falls starts its
// program at that tick, and the set's history in the user's state folder says so; on a faked
// wall clock, an alarm due at 6:00 PM is up on the minute from a start three seconds before.
#include "platform/core/dialogs/alert_box.h"
#include "platform/win16.h"
#include "scheduler/run_history.h"
#include "tests/desktop/support/first_tick.h"
#include "tests/desktop/support/program_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

using SchedulerRealClock = ProgramFixture;

// A local time on the wall clock, in milliseconds since the epoch.
std::int64_t local_ms(const char* local_time)
{
    std::tm parts {};
    strptime(local_time, "%Y-%m-%d %H:%M:%S", &parts);
    parts.tm_isdst = -1;
    return std::int64_t { std::mktime(&parts) } * 1000;
}

std::int64_t real_now_ms()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

TEST_F(SchedulerRealClock, TheFirstTickStartsAnEntryDueInItsMinute)
{
    const TempDir dir;
    const std::string script = dir.file("fired.sh");
    const std::string fired = dir.file("fired");
    write_bytes(script, "#!/bin/sh\necho \"$2\" > \"$1.part\" && mv \"$1.part\" \"$1\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    const std::string time = first_tick_time();
    m_copy.write_schedule("[Schedule1-Entry1]\nTitle=Tick\nProgram=" + script + " " + fired
        + " tick\nEnabled=1\nIgnoreNext=0\nRunOnce=0\nAlarm=0\nTime=" + time + "\nDays=SMTWHFA\n");
    ASSERT_NO_FATAL_FAILURE(start({ "1" }, "Korvalen 1"));

    EXPECT_TRUE(wait_until([&] { return std::filesystem::exists(fired); }, kFirstTickTimeout))
        << "nothing started for an entry set for " << time;
    EXPECT_EQ(read_bytes(fired), "tick\n");
    // The start, then the end of the script, which returns 0 at once.
    std::vector<RunRecord> records;
    EXPECT_TRUE(wait_until(
        [&] {
            records = read_run_history(m_copy.schedule_file().c_str(), 1, 5).records;
            return records.size() == 2;
        },
        kProgramTimeout))
        << records.size() << " runs recorded in "
        << RunRecordFile(m_copy.schedule_file().c_str(), 1).path();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].fate, RunFate::Started);
    EXPECT_GT(records[1].pid, 0);
    EXPECT_EQ(records[0].fate, RunFate::Ended);
    EXPECT_EQ(records[0].end.exit_code, 0);
    for (const RunRecord& record : records) {
        EXPECT_EQ(record.entry, 1);
        EXPECT_EQ(record.title, "Tick");
    }

    ASSERT_NO_FATAL_FAILURE(expect_clean_exit());
    EXPECT_EQ(ini_value(m_copy.schedule(), "Schedule1-Entry1", "Enabled"), "1");
}

// The faked clock runs at the real one's pace, a whole number of seconds ahead or behind, so the
// test reads it too: the program starts in the second of 5:59:57 PM, and its alarm box is up
// between 6:00:00 PM and 6:00:01.5 PM, as the history the program writes on its own clock says.
TEST_F(
    SchedulerRealClock, AnAlarmDueAtSixIsUpWithinASecondAndAHalfFromAStartAtFiveFiftyNineFiftySeven)
{
    if (IsSkipped())
        return;
    if (!has_window_manager())
        GTEST_SKIP() << "no window manager on the display (./test.sh runs openbox)";
    if (!on_path("faketime"))
        GTEST_SKIP() << "no faketime (Debian package faketime)";
    m_copy.write_schedule("[Schedule1-Entry1]\r\nTitle=Tea\r\nProgram=\r\nEnabled=1\r\n"
                          "IgnoreNext=0\r\nRunOnce=0\r\nAlarm=1\r\nTime=06:00PM\r\n"
                          "Days=SMTWHFA\r\n");
    const std::int64_t six_ms = local_ms("2026-12-21 18:00:00");
    const std::int64_t offset_ms = (six_ms - 3000) - real_now_ms() / 1000 * 1000;
    ASSERT_NO_FATAL_FAILURE(start({ "1" }, "Korvalen 1",
        { "/usr/bin/env", "FAKETIME_DONT_FAKE_MONOTONIC=1", "faketime", "-f",
            (offset_ms < 0 ? "" : "+") + std::to_string(offset_ms / 1000) + "s" }));
    const std::int64_t window_up_ms = real_now_ms() + offset_ms;
    ASSERT_LT(window_up_ms, six_ms) << "the program took more than 3 s to show its window";

    const std::optional<WindowId> box = wait_for_window("Korvalen ALARM", 10s);
    const std::int64_t box_up_ms = real_now_ms() + offset_ms;
    ASSERT_TRUE(box) << "no alarm box; stderr: " << m_copy.error_output();
    EXPECT_GE(box_up_ms, six_ms);
    EXPECT_LE(box_up_ms, six_ms + 1500)
        << "the box was up " << box_up_ms - six_ms << " ms after 6:00:00 PM";
    // Recorded once the box is up, in its second.
    std::vector<RunRecord> records;
    EXPECT_TRUE(wait_until(
        [&] {
            records = read_run_history(m_copy.schedule_file().c_str(), 1, 5).records;
            return !records.empty();
        },
        10s));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fate, RunFate::AlarmShown);
    EXPECT_GE(std::int64_t { records[0].at } * 1000, six_ms);
    EXPECT_LE(std::int64_t { records[0].at } * 1000, six_ms + 1000);

    // Past the box's first second, in which no key answers it.
    std::this_thread::sleep_for(std::chrono::milliseconds(core::kAlertKeyGuard_ms) + 200ms);
    press_keys(*box, { "Return" });
    EXPECT_TRUE(wait_until([&] { return !window_exists(*box); }, 10s));
    expect_clean_exit();
}

} // namespace
