/*
 * Runs the whole program through WinMain on a headless test bed and checks the globals, windows
 * and message boxes it produces. Each test first queues steps on the bed and then starts the
 * program; queued lambdas read windows and globals while it runs, and the last step closes the
 * main window so that the call returns. What the lambdas saw is kept in locals and checked
 * afterwards, when the windows are gone.
 */
#include "platform/core/windows/registry.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "program/control_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test_support::PrintTo;

std::string window_text(HWND window)
{
    // The size passed below counts the terminating null, so a caption of more than 99 characters
    // would come back cut.
    char text[100] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}

struct CommandLineCase {
    const char* name;
    const char* command_line;
    int set;
};

class SetNumberFromCommandLine : public testing::TestWithParam<CommandLineCase> { };

TEST_P(SetNumberFromCommandLine, NamesTheSetInTheCaption)
{
    const CommandLineCase& row = GetParam();
    headless::TestBed bed;
    const program_test::ProgramDir program(bed);
    std::string caption;
    int set_seen = 0;
    bed.then([&] {
           caption = window_text(bed.main_window());
           set_seen = nSchedule;
       })
        .close_main();

    EXPECT_EQ(program.run(row.command_line), 0);
    EXPECT_EQ(set_seen, row.set);
    EXPECT_EQ(caption, "Korvalen " + std::to_string(row.set));
    EXPECT_TRUE(bed.message_boxes().empty());
}

// The rows pin a limit of ten characters, blanks included: ten blanks leave the 7 unread, and
// eleven digits ending in 5 are read as ten zeros, so both give set 1. Values below 1 become 1 and
// values above 32767 become 32767.
INSTANTIATE_TEST_SUITE_P(CommandLines, SetNumberFromCommandLine,
    testing::Values(CommandLineCase { "Empty", "", 1 }, CommandLineCase { "Digit", "3", 3 },
        CommandLineCase { "LeadingBlank", " 3", 3 },
        CommandLineCase { "TrailingLetters", "3rd", 3 },
        CommandLineCase { "LeadingTabAndPlus", "\t+12", 12 }, CommandLineCase { "Zero", "0", 1 },
        CommandLineCase { "Negative", "-2", 1 }, CommandLineCase { "NoDigits", "abc", 1 },
        CommandLineCase { "DigitAfterTenBlanks", "          7", 1 },
        CommandLineCase { "TenDigits", "0000000005", 5 },
        CommandLineCase { "EleventhDigitIgnored", "00000000005", 1 },
        CommandLineCase { "LastSet", "32767", 32767 },
        CommandLineCase { "BeyondLastSetClamped", "32768", 32767 },
        CommandLineCase { "TenDigitsBeyondLastSet", "9999999999", 32767 }),
    test_support::RowName());

// A run from start to close: the window, the panel in it, the paths, and nothing left after.
TEST(WinMain, RunsFromStartToCloseAndLeavesNothingBehind)
{
    headless::TestBed bed;
    const program_test::ProgramDir program(bed);
    RECT window {}, panel {};
    // Starting at (0, 0) makes ClientToScreen return the screen position of the client area's top
    // left corner, where the panel has to sit.
    POINT client_origin {};
    bool window_visible = false;
    int focused = 0;
    bed.then([&] {
           GetWindowRect(hWndMain, &window);
           GetWindowRect(hDlgMAINDSP, &panel);
           ClientToScreen(hWndMain, &client_origin);
           window_visible = IsWindowVisible(hWndMain) != 0;
           focused = bed.focused_id();
       })
        .close_main();

    // A null command line has to select set 1, just as an empty one does.
    EXPECT_EQ(WinMain(1, 0, nullptr, SW_SHOWNORMAL), 0);

    // The test bed's dialog base units are 8 and 16.
    EXPECT_EQ(window.left, 118);
    EXPECT_EQ(window.top, 32);
    EXPECT_EQ(window.right - window.left, 270);
    EXPECT_EQ(window.bottom - window.top, 246);
    EXPECT_TRUE(window_visible);
    EXPECT_EQ(panel.left, client_origin.x);
    EXPECT_EQ(panel.top, client_origin.y);
    EXPECT_EQ(focused, kFirstProgramBox);
    EXPECT_EQ(nSchedule, 1);

    const std::string& ini = program.schedule_file();
    EXPECT_EQ(szIniFile, ini);
    EXPECT_EQ(szHelpFileName, ini.substr(0, ini.rfind('/') + 1) + "korvalen.hlp");

    EXPECT_EQ(hDlgMAINDSP, 0);
    EXPECT_TRUE(core::top_level_windows().empty());
    // CreateWindow returns 0 for a class that is not registered, so 0 here shows that the run took
    // its window class with it.
    EXPECT_EQ(CreateWindow("KORVALEN", "", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, 0, 0, 1, nullptr), 0)
        << "the window class is still registered";
    EXPECT_TRUE(bed.message_boxes().empty());
}

// The start-up check leaves an entry alone until its minute; the 30-second timer then fires it
// on the first tick inside that minute.
TEST(WinMain, TheTimerRunsTheTimeCheckEveryThirtySeconds)
{
    headless::TestBed bed("2026-12-21 09:00:00"); // a Monday
    const program_test::ProgramDir set(bed);
    set.write(1, "Title", "Stretch");
    set.write(1, "Enabled", "1");
    set.write(1, "Alarm", "1");
    set.write(1, "Time", "09:01AM");
    set.write(1, "Days", "M");
    bed.answer_box(IDOK).close_main();

    EXPECT_EQ(set.run(), 0);

    ASSERT_EQ(bed.message_boxes().size(), 1u);
    const headless::ShownMessageBox& alarm = bed.message_boxes()[0];
    EXPECT_EQ(alarm.caption, "Korvalen ALARM");
    EXPECT_EQ(alarm.text, "Stretch");
    // The clock starts at 09:00:00, so the tick at 30000 ms comes at 09:00:30, too early, and the
    // one at 60000 ms falls on 09:01.
    EXPECT_EQ(alarm.shown_at_ms, 60000);
}

} // namespace
