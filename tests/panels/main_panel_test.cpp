#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "program/control_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/support/program_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using program_test::ProgramDir;

TEST(ListPanel, EachClickFlipsTheEntryAndWritesTheFile)
{
    headless::TestBed bed;
    const ProgramDir set(bed);
    std::string after_first, after_second;
    UINT box_after_first = 0;
    bed.click(kFirstProgramBox + 2)
        .then([&] {
            after_first = set.read(3, "Enabled");
            box_after_first = bed.checked(kFirstProgramBox + 2);
        })
        .click(kFirstProgramBox + 2)
        .then([&] { after_second = set.read(3, "Enabled"); })
        .close_main();

    EXPECT_EQ(set.run(), 0);

    EXPECT_EQ(after_first, "1");
    EXPECT_EQ(box_after_first, 1u);
    EXPECT_EQ(after_second, "0");
    EXPECT_EQ(TheSched[2].enabled, 0);
}

// Tab and Space reach the boxes through the message loop; Escape and WM_CLOSE change nothing
// and leave the panel open.
TEST(ListPanel, KeyboardReachesTheBoxesAndTheDialogKeysChangeNothing)
{
    headless::TestBed bed;
    const ProgramDir set(bed);
    int focus_after_tab = 0;
    std::string after_space;
    HWND panel_before = 0;
    bool panel_still_open = false;
    UINT box_after_keys = 0;
    std::string file_after_keys;
    bed.key(VK_TAB)
        .then([&] { focus_after_tab = bed.focused_id(); })
        .key(VK_SPACE)
        .then([&] {
            after_space = set.read(2, "Enabled");
            panel_before = hDlgMAINDSP;
            set.write(2, "Enabled", "7"); // any save from here on would overwrite this
        })
        .key(VK_ESCAPE)
        .then([&] { SendMessage(hDlgMAINDSP, WM_CLOSE, 0, 0); })
        .then([&] {
            panel_still_open = hDlgMAINDSP == panel_before && IsWindow(hDlgMAINDSP);
            box_after_keys = bed.checked(kFirstProgramBox + 1);
            file_after_keys = set.read(2, "Enabled");
        })
        .close_main();

    EXPECT_EQ(set.run(), 0);

    EXPECT_EQ(focus_after_tab, kFirstProgramBox + 1);
    EXPECT_EQ(after_space, "1");
    EXPECT_TRUE(panel_still_open);
    EXPECT_EQ(box_after_keys, 1u);
    EXPECT_EQ(file_after_keys, "7");
    EXPECT_EQ(TheSched[1].enabled, 1);
}

// Enter on a box opens that entry for change, without switching it; Cancel comes back to it.
TEST(ListPanel, EnterOpensTheFocusedEntryForChange)
{
    headless::TestBed bed;
    const ProgramDir set(bed);
    set.write(3, "Title", "Coffee");
    int current = -1;
    std::string title, entry_label;
    int focus_back = 0;
    bed.key(VK_TAB)
        .key(VK_TAB)
        .key(VK_RETURN)
        .then([&] {
            current = hDlgCHGDSP != 0 && hDlgMAINDSP == 0 ? nCurrentPgm : -1;
            title = bed.text(kTitleEdit);
            entry_label = bed.text(kEntryLabel);
        })
        .click(kCancelButton)
        .then([&] { focus_back = bed.focused_id(); })
        .close_main();

    EXPECT_EQ(set.run(), 0);

    EXPECT_EQ(current, 2);
    EXPECT_EQ(title, "Coffee");
    EXPECT_EQ(entry_label, "Entry 3");
    EXPECT_EQ(focus_back, kFirstProgramBox + 2);
    EXPECT_EQ(TheSched[2].enabled, 0);
    EXPECT_TRUE(bed.message_boxes().empty());
}

// The boxes mirror the entries, the focus goes to the entry last changed, and the panel sits in
// the client area's corner whatever its template says.
TEST(ListPanel, OpensWithTheEntriesAndTheFocusOnTheCurrentEntry)
{
    headless::TestBed bed;
    const ProgramDir set(bed);
    set.write(1, "Title", "Backup");
    set.write(1, "Enabled", "1");
    set.write(5, "Title", "Tea");
    int focused = 0;
    std::string texts[kEntryCount];
    UINT checks[kEntryCount] = {};
    RECT panel {};
    POINT client_origin {};
    bed.then([&] {
           focused = bed.focused_id();
           for (int i = 0; i < kEntryCount; ++i) {
               texts[i] = bed.text(kFirstProgramBox + i);
               checks[i] = bed.checked(kFirstProgramBox + i);
           }
           GetWindowRect(hDlgMAINDSP, &panel);
           ClientToScreen(hWndMain, &client_origin);
       })
        .close_main();

    EXPECT_EQ(set.run("1", 3), 0);

    EXPECT_EQ(focused, kFirstProgramBox + 3);
    EXPECT_EQ(texts[0], "Backup");
    EXPECT_EQ(texts[1], "Program 2");
    EXPECT_EQ(texts[4], "Tea");
    EXPECT_EQ(checks[0], 1u);
    EXPECT_EQ(checks[1], 0u);
    EXPECT_EQ(panel.left, client_origin.x);
    EXPECT_EQ(panel.top, client_origin.y);
}

// A hand-edited Enabled=2 reaches the box unchanged; the clicks flip the stored value, not the
// box's state: the first sets 0, the next 1.
TEST(ListPanel, AnOddEnabledValueIsShownCheckedAndTheFirstClickClearsIt)
{
    headless::TestBed bed;
    const ProgramDir set(bed);
    set.write(4, "Enabled", "2");
    UINT shown = 0;
    std::string after_first, after_second;
    bed.then([&] { shown = bed.checked(kFirstProgramBox + 3); })
        .click(kFirstProgramBox + 3)
        .then([&] { after_first = set.read(4, "Enabled"); })
        .click(kFirstProgramBox + 3)
        .then([&] { after_second = set.read(4, "Enabled"); })
        .close_main();

    EXPECT_EQ(set.run(), 0);

    EXPECT_EQ(shown, 2u);
    EXPECT_EQ(after_first, "0");
    EXPECT_EQ(after_second, "1");
}

} // namespace
