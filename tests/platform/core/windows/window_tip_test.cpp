// SetWindowTip: the tip is kept for the back end to show and read back; an empty or null text
// takes it away.
#include "tests/platform/core/layer_fixture.h"

#include <gtest/gtest.h>

using namespace layer_test;

TEST(WindowTip, IsSetReplacedAndTakenAway)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    const MainWindow main;
    HWND dialog = CreateDialog(1, "TESTDLG", main, test_dialog_proc);
    HWND check = GetDlgItem(dialog, kCheck);

    EXPECT_TRUE(SetWindowTip(check, "Next: Mon 28 Dec, 6:05 PM"));
    EXPECT_EQ(bed.tip(kCheck), "Next: Mon 28 Dec, 6:05 PM");
    SetWindowTip(check, "Last: today 6:05 PM, <ended> with exit code 0");
    EXPECT_EQ(bed.tip(kCheck), "Last: today 6:05 PM, <ended> with exit code 0");
    EXPECT_TRUE(SetWindowTip(check, ""));
    EXPECT_EQ(bed.tip(kCheck), "");
    SetWindowTip(check, "again");
    EXPECT_TRUE(SetWindowTip(check, nullptr));
    EXPECT_EQ(bed.tip(kCheck), "");
    EXPECT_EQ(bed.tip(kGo), "") << "a tip belongs to its own control";
    DestroyWindow(dialog);
    EXPECT_FALSE(SetWindowTip(check, "gone"));
}
