// The real program offers the runs missed while away: a start-up a day after its last check
// brings one box with the missed program entry, and Run now there starts it and records it; a
// wake announced by a stand-in login service on a private system bus brings the box too. The
// wall clock is faked (faketime): to start a day after the check noted, or to jump forward
// while the computer is said to sleep.
#include "platform/win16.h"
#include "scheduler/run_history.h"
#include "scheduler/run_record_words.h"
#include "tests/desktop/support/login_stand_in.h"
#include "tests/desktop/support/private_bus.h"
#include "tests/desktop/support/program_fixture.h"
#include "tests/desktop/support/test_application.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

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

constexpr const char* kFakeTimeLibrary = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";

// "06:05PM" for the minute `ahead_s` seconds from now, as the schedule file writes a time.
std::string entry_time_ahead(int ahead_s)
{
    const std::time_t when = std::time(nullptr) + ahead_s;
    std::tm local {};
    localtime_r(&when, &local);
    char text[16];
    std::strftime(text, sizeof text, "%I:%M%p", &local);
    return text;
}

// Backup is due three minutes from now. The computer is said to sleep, the faked clock jumps 30
// minutes, past Backup's five minutes, and the computer is said to wake: the box asks about it.
TEST_F(MissedRunsOnTheDesktop, AWakeFromTheLoginServiceBringsTheBox)
{
    if (IsSkipped())
        return;
    if (!on_path("dbus-daemon"))
        GTEST_SKIP() << "no dbus-daemon (scripts/install-deps.sh test installs it)";
    if (!std::filesystem::exists(kFakeTimeLibrary))
        GTEST_SKIP() << "no libfaketime (Debian package libfaketime)";
    const PrivateBus bus(PrivateBus::Kind::System);
    test_application();
    BusClient login(bus.address(), QStringLiteral("login-stand-in"));
    ASSERT_TRUE(login.connection().isConnected());
    ASSERT_TRUE(login.connection().registerService(QStringLiteral("org.freedesktop.login1")));
    const std::string offset_file = (m_copy.directory() / "clock-offset").string();
    std::ofstream(offset_file) << "+0\n";
    m_copy.write_schedule("[Schedule1-Entry1]\r\nTitle=Backup\r\nProgram=/bin/true\r\nEnabled=1\r\n"
                          "IgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime="
        + entry_time_ahead(180) + "\r\nDays=SMTWHFA\r\n");
    ASSERT_NO_FATAL_FAILURE(start({ "1" }, "Korvalen 1",
        { "/usr/bin/env", std::string("LD_PRELOAD=") + kFakeTimeLibrary,
            "FAKETIME_TIMESTAMP_FILE=" + offset_file, "FAKETIME_NO_CACHE=1",
            "FAKETIME_DONT_FAKE_MONOTONIC=1" }));
    // The program's connection, and a moment for the subscription it makes in the background.
    ASSERT_TRUE(wait_until([&] { return login.connections() >= 2; }, kProgramTimeout))
        << "Korvalen never joined the system bus";
    std::this_thread::sleep_for(1s);

    login.announce_sleep(true);
    login.round_trip();
    std::ofstream(offset_file) << "+1800\n";
    login.announce_sleep(false);
    login.round_trip();

    const std::optional<WindowId> box = wait_for_window(kBoxCaption, kProgramTimeout);
    ASSERT_TRUE(box) << "no box of missed runs after the wake";
    const std::vector<std::string> missed = fates(m_copy.schedule_file());
    ASSERT_EQ(missed.size(), 1u);
    EXPECT_TRUE(missed[0].ends_with(": the computer was asleep")) << missed[0];
    press_keys(*box, { "Return" });
    EXPECT_TRUE(wait_until([&] { return fates(m_copy.schedule_file()).size() == 2; }, 10s));
    EXPECT_TRUE(fates(m_copy.schedule_file()).back().starts_with("1 skipped the missed run of"));
    expect_clean_exit();
}

} // namespace
