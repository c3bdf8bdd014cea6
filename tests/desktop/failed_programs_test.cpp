// What the real Korvalen makes of the programs it starts: a failure is told on the desktop's
// notification server, and their output and error output reach the user's journal, or the log
// in the state folder where there is no journal, never Korvalen's own terminal. The clock runs
// ten times fast (faketime), so the first tick, which starts them, comes after three seconds.
#include "tests/desktop/support/notification_server.h"
#include "tests/desktop/support/program_fixture.h"
#include "tests/desktop/support/scoped_variable.h"
#include "tests/desktop/support/session_bus.h"
#include "tests/desktop/support/x_desktop.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

constexpr auto kEndTimeout = 20s;
constexpr const char* kJournalStream = "/run/systemd/journal/stdout";

// The started programs run on the real clock.
std::string entry(int number, const std::string& title, const std::string& shell_line)
{
    return "[Schedule1-Entry" + std::to_string(number) + "]\r\nTitle=" + title
        + "\r\nProgram=/usr/bin/env -u LD_PRELOAD -u FAKETIME /bin/sh -c '" + shell_line
        + "'\r\nEnabled=1\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime=09:00AM\r\n"
          "Days=SMTWHFA\r\n";
}

class FailedPrograms : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        if (IsSkipped())
            return;
        if (!on_path("faketime"))
            GTEST_SKIP() << "no faketime (Debian package faketime)";
    }

    // Three entries due at the first tick: one returns 0, one 3 after writing a line to each of
    // its outputs, one is killed.
    void run_program()
    {
        m_copy.write_schedule(entry(1, "Quiet", "true")
            + entry(2, "Backup", "echo out " + m_mark + "; echo error " + m_mark + " >&2; exit 3")
            + entry(3, "Sync", "kill -KILL $$"));
        ASSERT_NO_FATAL_FAILURE(start({ "1" }, "Korvalen 1",
            { "/usr/bin/env", "faketime", "-f", "@2026-12-21 08:59:50 x10" }));
    }

    void close_program()
    {
        ASSERT_NO_FATAL_FAILURE(expect_clean_exit());
        EXPECT_EQ(m_copy.error_output().find(m_mark), std::string::npos)
            << "a started program wrote to Korvalen's terminal";
    }

    std::string log() const { return read_bytes(m_state.file("korvalen/program-output.log")); }

    // Unique to the run, so that its lines can be told from every other's.
    const std::string m_mark = "mark-" + std::to_string(std::random_device {}());
    const TempDir m_state;
    const ScopedVariable m_state_home { "XDG_STATE_HOME", m_state.path() };
};

TEST_F(FailedPrograms, AreToldOnTheNotificationServerAndASuccessTellsNothing)
{
    if (const std::string tool = missing_tool({ "dbus-daemon", "dunst", "dunstctl" });
        !tool.empty())
        GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh test installs it)";
    const PrivateSessionBus bus;
    const NotificationServer server(bus.folder());
    ASSERT_NO_FATAL_FAILURE(run_program());

    ASSERT_TRUE(wait_until([&] { return server.received().size() >= 2; }, kEndTimeout))
        << "notifications: " << server.received().size();
    // The program that returned 0 ended first of all; a notice for it would have come by now.
    std::this_thread::sleep_for(500ms);
    std::vector<ReceivedNotification> received = server.received();
    ASSERT_EQ(received.size(), 2u);
    std::sort(received.begin(), received.end(),
        [](const auto& a, const auto& b) { return a.summary < b.summary; });
    EXPECT_EQ(received[0].summary, "Backup");
    EXPECT_EQ(received[0].body, "ended with exit code 3");
    EXPECT_EQ(received[1].summary, "Sync");
    EXPECT_EQ(received[1].body, "was ended by SIGKILL");
    for (const ReceivedNotification& notification : received) {
        EXPECT_EQ(notification.app_name, "Korvalen");
        EXPECT_EQ(notification.urgency, "NORMAL");
    }
    close_program();
}

TEST_F(FailedPrograms, OutputReachesTheLogInTheStateFolderWhereThereIsNoJournal)
{
    if (std::filesystem::exists(kJournalStream))
        GTEST_SKIP() << "the user's journal takes the output here (" << kJournalStream << ")";
    ASSERT_NO_FATAL_FAILURE(run_program());

    ASSERT_TRUE(wait_until(
        [&] { return log().find("error " + m_mark + "\n") != std::string::npos; }, kEndTimeout))
        << "log: " << log();
    const std::string text = log();
    EXPECT_NE(text.find("out " + m_mark + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" korvalen: \"Backup\" started as process "), std::string::npos) << text;
    EXPECT_NE(text.find(" korvalen: \"Sync\" started as process "), std::string::npos) << text;
    close_program();
}

TEST_F(FailedPrograms, OutputReachesTheUsersJournal)
{
    if (!std::filesystem::exists(kJournalStream))
        GTEST_SKIP() << "no journal here (" << kJournalStream << " is missing)";
    if (!on_path("journalctl"))
        GTEST_SKIP() << "no journalctl to read the journal with";
    ASSERT_NO_FATAL_FAILURE(run_program());

    // A user's entries are in the user's journal; a system user's in the system's.
    auto journal = [](const std::vector<std::string>& scope) {
        std::vector<std::string> words { "journalctl" };
        words.insert(words.end(), scope.begin(), scope.end());
        words.insert(words.end(), { "-t", "korvalen", "-o", "cat", "--no-pager" });
        return run_command(words).output;
    };
    auto shows = [&](const std::string& line) {
        return journal({ "--user" }).find(line) != std::string::npos
            || journal({}).find(line) != std::string::npos;
    };
    EXPECT_TRUE(wait_until([&] { return shows("error " + m_mark); }, kEndTimeout));
    EXPECT_TRUE(shows("out " + m_mark));
    EXPECT_TRUE(shows("\"Backup\" started as process "));
    EXPECT_FALSE(std::filesystem::exists(m_state.file("korvalen/program-output.log")));
    close_program();
}

} // namespace
