// Programs that the real Korvalen started go on running when it ends, closed (File, Exit and the
// close button both send WM_CLOSE) or ended by SIGTERM: they run in sessions of their own. The
// clock runs ten times fast (faketime), so that the first tick, 30 seconds after the start, comes
// after three.
#include "tests/desktop/support/program_fixture.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/wait.h>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

using test_support::PrintTo;
namespace fs = std::filesystem;

// The process whose command line ends in this word, or none.
std::optional<pid_t> process_with_argument(const std::string& word)
{
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream in(entry.path() / "cmdline", std::ios::binary);
        const std::string line(
            (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (line.ends_with(std::string(1, '\0') + word + '\0') || line.ends_with('\0' + word))
            return std::stoi(name);
    }
    return std::nullopt;
}

bool alive(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pid_text, command, state;
    stat >> pid_text >> command >> state;
    return stat && state != "Z";
}

struct Ending {
    const char* name;
    bool by_signal;
};

class StartedPrograms : public ProgramFixture, public ::testing::WithParamInterface<Ending> { };

TEST_P(StartedPrograms, OutliveKorvalen)
{
    if (!on_path("faketime"))
        GTEST_SKIP() << "no faketime (Debian package faketime)";
    const Ending& ending = GetParam();
    // A sleep of its own length, so that it can be told from every other process.
    const std::string length = "60." + std::to_string(std::random_device {}() % 1000000);
    m_copy.write_schedule(
        "[Schedule1-Entry1]\r\nTitle=Sleeper\r\nProgram=/usr/bin/env -u LD_PRELOAD "
        "-u FAKETIME /bin/sleep "
        + length
        + "\r\nEnabled=1\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime=09:00AM\r\n"
          "Days=SMTWHFA\r\n");
    ASSERT_NO_FATAL_FAILURE(start(
        { "1" }, "Korvalen 1", { "/usr/bin/env", "faketime", "-f", "@2026-12-21 08:59:50 x10" }));
    std::optional<pid_t> sleeper;
    ASSERT_TRUE(
        wait_until([&] { return (sleeper = process_with_argument(length)).has_value(); }, 15s))
        << "the entry never started its program";

    // faketime runs Korvalen as its child and waits for it: the signal goes to the process
    // that owns the window.
    if (ending.by_signal)
        ASSERT_EQ(kill(window_pid(m_window), SIGTERM), 0);
    else
        request_close(m_window); // File, Exit sends the same WM_CLOSE

    std::optional<int> status = m_program->wait_for_exit(10s);
    ASSERT_TRUE(status) << "Korvalen did not end";

    EXPECT_TRUE(alive(*sleeper)) << "the started program ended with Korvalen";
    kill(*sleeper, SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(Endings, StartedPrograms,
    ::testing::Values(Ending { "Closed", false }, Ending { "Sigterm", true }),
    test_support::RowName());

} // namespace
