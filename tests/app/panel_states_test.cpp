// The main window's panels: which one is shown after each command, how many exist, which entry
// is current and where the focus is.
#include "platform/core/windows/registry.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "program/command_ids.h"
#include "program/control_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using test_support::PrintTo;

using program_test::ProgramDir;

// Nothing covers more than an empty client area: snapshot also reports it when both panel handles
// are set, or when the one that is set no longer names a window.
enum class Shown { List, Change, Nothing };

struct Snapshot {
    Shown shown = Shown::Nothing;
    int panels = 0; // dialogs inside the main window
    int current = -1;
    int focused = 0;
};

// The main window must still exist, because its registry entry is read without a check. The tests
// therefore call this from a step queued ahead of close_main, not after the run.
Snapshot snapshot(const headless::TestBed& bed)
{
    Snapshot seen;
    // Each branch requires the other panel's handle to be 0, so two panels left open together
    // count as neither List nor Change. IsWindow rejects a handle kept after its window was
    // destroyed.
    if (hDlgMAINDSP != 0 && hDlgCHGDSP == 0 && IsWindow(hDlgMAINDSP))
        seen.shown = Shown::List;
    else if (hDlgCHGDSP != 0 && hDlgMAINDSP == 0 && IsWindow(hDlgCHGDSP))
        seen.shown = Shown::Change;
    // The panels are counted from the window tree, independently of the two handles, so a dialog
    // left behind without a handle still shows up. Each comparison adds 1 for a dialog and 0 for
    // another kind of child.
    for (HWND child : core::find_window(hWndMain)->children)
        seen.panels += core::find_window(child)->kind == core::WindowKind::Dialog;
    // Entries count from 0 here: a change of the third entry leaves 2.
    seen.current = nCurrentPgm;
    seen.focused = bed.focused_id();
    return seen;
}

struct StateCase {
    const char* name;
    // Only queues steps on the bed; they take effect once the program runs.
    std::function<void(headless::TestBed&)> commands;
    Shown shown;
    int current;
    int focused;
};

class PanelState : public testing::TestWithParam<StateCase> { };

TEST_P(PanelState, OnePanelAtATime)
{
    const StateCase& row = GetParam();
    headless::TestBed bed;
    const ProgramDir program(bed);
    program.install_help_file();
    Snapshot seen;
    row.commands(bed);
    // The snapshot step comes after the row's commands and before the close, the last moment at
    // which the panel they led to is still there. It writes to seen by reference, so seen has to
    // outlive the run.
    bed.then([&] { seen = snapshot(bed); }).close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(seen.shown, row.shown);
    // Checked in each row, so a command that makes a new panel must also have destroyed the one
    // before it.
    EXPECT_EQ(seen.panels, 1);
    EXPECT_EQ(seen.current, row.current);
    EXPECT_EQ(seen.focused, row.focused);
    EXPECT_TRUE(bed.message_boxes().empty());
}

// The entry counts from 0, while the command ids start at the first entry's: change(2) is
// IDM_CHANGE1 + 2, the command for entry 3.
constexpr UINT change(int entry) { return static_cast<UINT>(IDM_CHANGE1 + entry); }
constexpr UINT remove(int entry) { return static_cast<UINT>(IDM_DELETE1 + entry); }

// The focus on the list depends on how it was reached. After Ok or Cancel it returns to the box of
// the entry that was edited, such as kFirstProgramBox + 2 for change(2). A delete made from the
// list moves the current entry to 3 but leaves the focus on the first box.
INSTANTIATE_TEST_SUITE_P(Commands, PanelState,
    testing::Values(
        StateCase { "StartUp", [](headless::TestBed&) {}, Shown::List, 0, kFirstProgramBox },
        StateCase { "ChangeThree", [](headless::TestBed& bed) { bed.menu(change(2)); },
            Shown::Change, 2, kTitleEdit },
        StateCase { "DeleteFourWithTheList", [](headless::TestBed& bed) { bed.menu(remove(3)); },
            Shown::List, 3, kFirstProgramBox },
        StateCase { "DeleteFiveWithTheChangePanel",
            [](headless::TestBed& bed) { bed.menu(change(0)).menu(remove(4)); }, Shown::Change, 4,
            kTitleEdit },
        StateCase { "ASecondChange",
            [](headless::TestBed& bed) { bed.menu(change(0)).menu(change(1)); }, Shown::Change, 1,
            kTitleEdit },
        StateCase { "OkBackToTheList",
            [](headless::TestBed& bed) { bed.menu(change(2)).click(kOkButton); }, Shown::List, 2,
            kFirstProgramBox + 2 },
        StateCase { "CancelBackToTheList",
            [](headless::TestBed& bed) { bed.menu(change(3)).click(kCancelButton); }, Shown::List,
            3, kFirstProgramBox + 3 },
        StateCase { "HelpAndAboutKeepTheChangePanel",
            [](headless::TestBed& bed) {
                // Tab first moves the focus from the title to the program field. A panel that Help
                // or About rebuilt or focused afresh would be back at kTitleEdit, and the expected
                // kProgramEdit would not match.
                bed.menu(change(1))
                    .key(VK_TAB)
                    .menu(IDM_HELPCONTENTS)
                    .menu(IDM_ABOUT)
                    .key(VK_ESCAPE);
            },
            Shown::Change, 1, kProgramEdit },
        StateCase { "AnIdThatIsNoCommand", [](headless::TestBed& bed) { bed.menu(4242); },
            Shown::List, 0, kFirstProgramBox }),
    test_support::RowName());

// A panel that cannot be made leaves the client area empty without a word; the next command
// that makes a panel fills it again.
TEST(PanelStates, AFailedPanelLeavesNoPanelUntilTheNextCommand)
{
    // A copy to edit, so the program's own resources stay whole for other tests. The bed gets its
    // address, hence the declaration ahead of the bed: it is destroyed after it.
    ModuleResourceSet resources = ModuleResources();
    std::erase_if(
        resources.dialogs, [](const DialogTemplate& dialog) { return dialog.name == "CHANGEDLG"; });
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &resources);
    const ProgramDir program(bed);
    Snapshot after_failure, after_return;
    // The list is asked for by a message sent straight to the main window, with a snapshot on
    // either side of it. Both snapshots must come before the close.
    bed.menu(change(2))
        .then([&] { after_failure = snapshot(bed); })
        .then([] { SendMessage(hWndMain, WM_COMMAND, IDM_MAINDSP, 0); })
        .then([&] { after_return = snapshot(bed); })
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(after_failure.shown, Shown::Nothing);
    EXPECT_EQ(hDlgCHGDSP, 0);
    EXPECT_EQ(after_failure.panels, 0);
    // The current entry changes even though its panel could not be made, and the list that follows
    // uses it: its focus lands on kFirstProgramBox + 2.
    EXPECT_EQ(after_failure.current, 2);
    EXPECT_EQ(after_return.shown, Shown::List);
    EXPECT_EQ(after_return.focused, kFirstProgramBox + 2);
    EXPECT_TRUE(bed.message_boxes().empty());
}

// File, Exit closes exactly as the window manager's close does: panels gone, help told to quit,
// exit code 0.
struct CloseCase {
    const char* name;
    std::function<void(headless::TestBed&)> close;
};

class Closing : public testing::TestWithParam<CloseCase> { };

TEST_P(Closing, EndsTheProgramAndTheHelp)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    program.install_help_file();
    // Closing starts from an open change panel without edits, so no question about unsaved changes
    // gets in the way.
    bed.menu(change(1));
    GetParam().close(bed);

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(hDlgMAINDSP, 0);
    EXPECT_EQ(hDlgCHGDSP, 0);
    EXPECT_TRUE(core::top_level_windows().empty());
    // Help was not opened in this test, yet exactly one call is expected: the quit sent on
    // closing. The assertion stops the test before an empty list could be indexed.
    ASSERT_EQ(bed.help().calls().size(), 1u);
    EXPECT_EQ(bed.help().calls()[0].command, HELP_QUIT);
}

INSTANTIATE_TEST_SUITE_P(Ways, Closing,
    testing::Values(CloseCase { "WindowManager", [](headless::TestBed& bed) { bed.close_main(); } },
        CloseCase { "FileExit", [](headless::TestBed& bed) { bed.menu(IDM_EXIT); } }),
    test_support::RowName());

} // namespace
