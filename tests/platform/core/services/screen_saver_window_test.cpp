#include "platform/headless/fake_screen_saver.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"

#include <gtest/gtest.h>

namespace {

HWND find_screen_saver() { return FindWindow("WindowsScreenSaverClass", nullptr); }

TEST(ScreenSaverWindow, NotFoundWithoutAServiceOrWhileNoSaverRuns)
{
    EXPECT_EQ(find_screen_saver(), 0); // no back end at all
    headless::TestBed bed;
    EXPECT_EQ(find_screen_saver(), 0);
}

TEST(ScreenSaverWindow, RunningSaverIsOneHiddenWindowFoundByClassInAnyCase)
{
    headless::TestBed bed;
    bed.screen_saver().start();
    const HWND saver = find_screen_saver();
    ASSERT_NE(saver, 0);
    EXPECT_TRUE(IsWindow(saver));
    EXPECT_FALSE(IsWindowVisible(saver));
    EXPECT_EQ(FindWindow("windowsscreensaverclass", nullptr), saver);
}

TEST(ScreenSaverWindow, PostedDestroyEndsTheSaverAndKeepsTheWindow)
{
    headless::TestBed bed;
    bed.screen_saver().start();
    const HWND saver = find_screen_saver();
    bed.then([&] { PostMessage(saver, WM_DESTROY, 0, 0); });
    bed.run();
    EXPECT_EQ(bed.screen_saver().ends(), 1);
    EXPECT_FALSE(bed.screen_saver().is_active());
    EXPECT_TRUE(IsWindow(saver));
    EXPECT_EQ(find_screen_saver(), 0);

    bed.screen_saver().start();
    EXPECT_EQ(find_screen_saver(), saver);
}

// Destroying the stand-in window (a layer reset between runs does) is not user activity, and a
// later search makes a new stand-in instead of handing out a dead or reused handle.
TEST(ScreenSaverWindow, DestroyingTheWindowLeavesTheSaverRunning)
{
    headless::TestBed bed;
    bed.screen_saver().start();
    const HWND saver = find_screen_saver();
    DestroyWindow(saver);
    EXPECT_EQ(bed.screen_saver().ends(), 0);
    EXPECT_TRUE(bed.screen_saver().is_active());

    const HWND again = find_screen_saver();
    ASSERT_NE(again, 0);
    EXPECT_TRUE(IsWindow(again));
    bed.then([&] { PostMessage(again, WM_DESTROY, 0, 0); });
    bed.run();
    EXPECT_EQ(bed.screen_saver().ends(), 1);
}

// A key while nothing has the focus goes to the program's shown window, not to the hidden
// stand-in made after it.
HWND key_receiver = 0;

LRESULT note_key(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN)
        key_receiver = window;
    return DefWindowProc(window, message, wParam, lParam);
}

TEST(ScreenSaverWindow, KeysWithoutAFocusSkipTheHiddenStandIn)
{
    headless::TestBed bed;
    WNDCLASS wc {};
    wc.lpfnWndProc = note_key;
    wc.lpszClassName = "KEYTEST";
    ASSERT_TRUE(RegisterClass(&wc));
    const HWND window = CreateWindow(
        "KeyTest", "Keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, 0, 0, 1, nullptr);
    bed.screen_saver().start();
    ASSERT_NE(find_screen_saver(), 0);
    ASSERT_EQ(GetFocus(), 0);

    bed.key(VK_ESCAPE);
    bed.run();
    EXPECT_EQ(key_receiver, window);
    DestroyWindow(window);
}

} // namespace
