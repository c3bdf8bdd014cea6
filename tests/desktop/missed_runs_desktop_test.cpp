// The real program offers the runs missed while away: a start-up a day after its last check
// brings one box with the missed program entry, and Run now there starts it and records it. The
// wall clock is faked (faketime) to start a day after the check noted.
#include "platform/win16.h"
#include "scheduler/run_history.h"
#include "scheduler/run_record_words.h"
#include "tests/desktop/support/program_fixture.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

constexpr const char* kBoxCaption = "Korvalen: missed runs";

// A local time as the faked clock reads it: the test and the program share the time zone.
std::time_t local(const char* local_time)
{
    std::tm parts {};
    strptime(local_time, "%Y-%m-%d %H:%M:%S", &parts);
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

std::vector<std::string> fates(const std::string& schedule_file)
{
    const RunHistoryRead history = read_run_history(schedule_file.c_str(), 1, 20);
    std::vector<std::string> words;
    for (auto record = history.records.rbegin(); record != history.records.rend(); ++record)
        words.push_back(std::to_string(record->entry) + " " + fate_words(*record));
    return words;
}

class MissedRunsOnTheDesktop : public ProgramFixture { };

TEST_F(MissedRunsOnTheDesktop, AStartUpADayAfterTheLastCheckOffersTheMissedRunInOneBox)
{
    if (IsSkipped())
        return;
    if (!on_path("faketime"))
        GTEST_SKIP() << "no faketime (Debian package faketime)";
    const std::string ran = (m_copy.directory() / "ran").string();
    m_copy.write_schedule("[Schedule1-Entry1]\r\nTitle=Backup\r\nProgram=/usr/bin/touch " + ran
        + "\r\nEnabled=1\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime=06:00PM\r\n"
          "Days=SMTWHFA\r\n");
    ASSERT_TRUE(WriteCheckNote(m_copy.schedule_file().c_str(), 1, local("2026-12-21 09:00:00")));
    ASSERT_NO_FATAL_FAILURE(
        start({ "1" }, "Korvalen 1", { "/usr/bin/env", "faketime", "-f", "@2026-12-22 09:00:00" }));

    const std::optional<WindowId> box = wait_for_window(kBoxCaption, kProgramTimeout);
    ASSERT_TRUE(box) << "no box of missed runs";
    EXPECT_EQ(visible_windows_of(window_pid(m_window)).size(), 2u) << "the window and one box";
    EXPECT_EQ(fates(m_copy.schedule_file()),
        std::vector<std::string> {
            "1 missed the run of Mon 21 Dec 6:00 PM: Korvalen was not running" });

    press_keys(*box, { "alt+r", "Return" });
    EXPECT_TRUE(wait_until([&] { return std::filesystem::exists(ran); }, kProgramTimeout))
        << "Run now did not start the program";
    EXPECT_TRUE(wait_until([&] { return !window_exists(*box); }, 10s));
    const std::vector<std::string> recorded = fates(m_copy.schedule_file());
    ASSERT_GE(recorded.size(), 2u);
    EXPECT_TRUE(recorded[1].starts_with("1 run now for the missed run of Mon 21 Dec 6:00 PM"))
        << recorded[1];
    expect_clean_exit();
}

} // namespace
