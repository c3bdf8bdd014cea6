/*
 * Checks that the bed's run loop copes with changes made under it: a window destroyed by another
 * window's message handler, and steps added by a step that is still running.
 */
#include "tests/platform/core/layer_fixture.h"

#include <gtest/gtest.h>

using namespace layer_test;

namespace {

// Kept at namespace scope so that the dialog procedure can reach it; it must be set before the
// click is handled.
HWND other_window = 0;

// Destroys the other top-level window when its Go button is clicked.
BOOL destroying_dialog_proc(HWND, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_COMMAND && wParam == kGo)
        DestroyWindow(other_window);
    return message == WM_COMMAND ? TRUE : FALSE;
}

} // namespace

TEST(TestBedRun, ADialogThatDestroysAnotherWindowWhileHandlingAMessageEndsTheSearch)
{
    headless::TestBed bed { "2026-12-21 09:00:00", "UTC", &test_resources() };
    const MainWindow main;
    CreateDialog(1, "TESTDLG", main, destroying_dialog_proc);
    other_window = layer_test::make_main_window(); // destroyed by the dialog
    bed.click(kGo);
    bed.run();
    EXPECT_FALSE(IsWindow(other_window));
    EXPECT_TRUE(IsWindow(main));
}

TEST(TestBedRun, AStepMayAddStepsWhileItRuns)
{
    headless::TestBed bed;
    std::vector<int> order;
    bed.then([&] {
        // The inner step is due a second later, so 1 is recorded before 2 although this line comes
        // first.
        bed.wait(1000).then([&] { order.push_back(2); });
        order.push_back(1);
    });
    bed.run();
    EXPECT_EQ(order, (std::vector<int> { 1, 2 }));
    EXPECT_EQ(bed.now_ms(), 1000);
}
