// The end of a started program, seen on the reaper's thread, reaches the program's thread as
// WM_PROGRAMEND. The test bed posts the ends only when its script says, so each test knows
// when they come, however fast the programs end in real time.
#include "platform/core/kernel/program_ends.h"
#include "platform/win16.h"
#include "tests/platform/core/layer_fixture.h"
#include "tests/support/poll.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <map>
#include <vector>

using namespace layer_test;

namespace {

struct EndCase {
    const char* name;
    const char* command_line;
    BOOL by_signal;
    LONG exit_code;
    const char* signal_name;
    DWORD least_run_ms;
};

const EndCase kEnds[] = {
    { "ReturnsZero", "true", FALSE, 0, "", 0 },
    { "ReturnsOneAfterAWhile", "sh -c 'sleep 0.3; exit 1'", FALSE, 1, "", 300 },
    { "Killed", "sh -c 'kill -KILL $$'", TRUE, 0, "SIGKILL", 0 },
    { "Terminated", "sh -c 'kill -TERM $$'", TRUE, 0, "SIGTERM", 0 },
};

bool gone(DWORD pid) { return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

std::vector<LPARAM> posted_ends(HWND window)
{
    std::vector<LPARAM> ends;
    for (const Received& received : log()) {
        if (received.message == WM_PROGRAMEND) {
            EXPECT_EQ(received.window, window);
            EXPECT_EQ(received.wParam, 0);
            ends.push_back(received.lParam);
        }
    }
    return ends;
}

} // namespace

TEST(ProgramEnd, EachWatchedEndIsPostedOnceWhenTheBedSaysInTheOrderOfTheStarts)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    const MainWindow window;
    std::vector<DWORD> started;
    for (const EndCase& row : kEnds) {
        DWORD pid = 0;
        ASSERT_GE(WinExecEx(row.command_line, SW_SHOW, row.name, window, &pid), 32u) << row.name;
        started.push_back(pid);
    }
    // WinExec is watched by nobody, and a null process id is allowed.
    ASSERT_GE(WinExec("sh -c 'exit 5'", SW_SHOW), 32u);
    ASSERT_GE(WinExecEx("true", SW_SHOW, nullptr, window, nullptr), 32u);

    std::size_t posted_before_the_step = 0;
    bed.then([&] {
           ASSERT_TRUE(test_support::poll_until(
               [&] {
                   for (DWORD pid : started)
                       if (!gone(pid))
                           return false;
                   return true;
               },
               std::chrono::seconds(10)));
       })
        .wait(60000)
        .then([&] { posted_before_the_step = posted_ends(window).size(); })
        .post_program_ends()
        .wait(1);
    bed.run();

    EXPECT_EQ(posted_before_the_step, 0u);
    const std::vector<LPARAM> ends = posted_ends(window);
    ASSERT_EQ(ends.size(), std::size(kEnds) + 1);
    for (std::size_t i = 0; i < std::size(kEnds); ++i) {
        const EndCase& row = kEnds[i];
        EXPECT_EQ(ends[i], static_cast<LPARAM>(started[i])) << row.name;
        PROGRAMEND end {};
        ASSERT_TRUE(GetProgramEnd(started[i], &end)) << row.name;
        EXPECT_EQ(end.processId, started[i]) << row.name;
        EXPECT_EQ(end.bySignal, row.by_signal) << row.name;
        EXPECT_EQ(end.exitCode, row.exit_code) << row.name;
        EXPECT_STREQ(end.signalName, row.signal_name) << row.name;
        EXPECT_GE(end.runMs, row.least_run_ms) << row.name;
        EXPECT_FALSE(GetProgramEnd(started[i], &end)) << row.name << ": taken twice";
    }
    EXPECT_TRUE(GetProgramEnd(static_cast<DWORD>(ends.back()), nullptr));
}

// An end that comes after its window has gone is dropped: it reaches no window made later.
TEST(ProgramEnd, AnEndForAWindowThatHasGoneIsDropped)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    DWORD pid = 0;
    {
        const MainWindow window;
        ASSERT_GE(WinExecEx("true", SW_SHOW, "Gone", window, &pid), 32u);
    }
    const MainWindow later;
    bed.post_program_ends().wait(1);
    bed.run();

    EXPECT_TRUE(posted_ends(later).empty());
    EXPECT_FALSE(GetProgramEnd(pid, nullptr));
    EXPECT_TRUE(core::all_program_ends_came());
}
