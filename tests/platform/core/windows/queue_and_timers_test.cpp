/*
 * Drives the window layer's message queue, timers and geometry on a headless bed whose clock is
 * virtual, so minutes of waiting are simulated. The bed is built before the windows in each test,
 * so the window objects go away first. The timer test lets the bed run its steps, while the queue
 * tests pull messages by hand and check their order. Sent messages and timer ticks are read back
 * through log().
 */
#include "tests/platform/core/layer_fixture.h"

#include <gtest/gtest.h>

using namespace layer_test;

TEST(QueueAndTimers, TimerTicksOnTheVirtualClockAndStopsWhenKilled)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    const MainWindow window;
    ASSERT_EQ(SetTimer(window, 1234, 30000, nullptr), 1234);
    // The extra millisecond puts the kill just after the tick due at 600000, so 600000 / 30000 =
    // 20 ticks count. Over the minute that follows, a timer still alive would add two more.
    bed.wait(10 * 60 * 1000 + 1).then([&] { KillTimer(window, 1234); }).wait(60000);
    bed.run();

    int ticks = 0;
    for (auto& entry : log())
        ticks += entry.message == WM_TIMER && entry.wParam == 1234;
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(bed.now_ms(), 11 * 60 * 1000 + 1);
    EXPECT_EQ(ClockTime() - bed.wall_time(), 0);
    std::tm local = ClockLocalTime(ClockTime());
    EXPECT_EQ(local.tm_hour, 9);
    EXPECT_EQ(local.tm_min, 11);
}

TEST(QueueAndTimers, PostedMessagesComeFirstThenQuitThenPaint)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    const MainWindow window;
    // The quit is requested before the message is posted, so the order checked below cannot come
    // from the order of these calls.
    PostQuitMessage(7);
    PostMessage(window, WM_USER + 5, 1, 2);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_USER + 5);
    // GetMessage() returns zero for the quit message, whose wParam carries the exit code.
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.wParam, 7);
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_PAINT);
    DispatchMessage(&msg);
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

TEST(QueueAndTimers, AFilterThatPassesNoPaintLeavesThePaintForTheNextCall)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    const MainWindow window;
    const MainWindow other;
    MSG msg;
    // The range holds WM_USER alone, so the call must fail although both windows have a paint
    // pending.
    EXPECT_FALSE(PeekMessage(&msg, 0, WM_USER, WM_USER, PM_REMOVE));
    ASSERT_TRUE(PeekMessage(&msg, other, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_PAINT);
    EXPECT_EQ(msg.hwnd, other);
    // Taking the other window's paint must not have used up this one.
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_PAINT, WM_PAINT, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, window);
}

TEST(QueueAndTimers, SendMessageCallsTheProcedureAtOnceAndDestroyedWindowsGetNothing)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    const MainWindow window;
    SendMessage(window, WM_USER + 1, 3, 4);
    // No message loop has run, so the entry can only come from the send itself.
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].message, WM_USER + 1);
    DestroyWindow(window);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(SendMessage(window, WM_USER + 1, 0, 0), 0);
    EXPECT_FALSE(PostMessage(window, WM_USER + 1, 0, 0));
}

TEST(QueueAndTimers, GeometryOfChildAndClientArea)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    const MainWindow window;
    EXPECT_EQ(GetDialogBaseUnits(), static_cast<DWORD>(MAKELONG(8, 16)));
    RECT client;
    GetClientRect(window, &client);
    // The window is 300 by 250. The frame takes 4 on each side, 42 above the client area and 4
    // below it, which also puts the client origin at (104, 92).
    EXPECT_EQ(client.right, 300 - 8);
    EXPECT_EQ(client.bottom, 250 - 46);
    HWND dialog = CreateDialog(1, "TESTDLG", window, test_dialog_proc);
    RECT placed;
    GetWindowRect(dialog, &placed);
    // Template position (5, 4) in dialog units with base units 8 and 16, below the frame.
    EXPECT_EQ(placed.left, 100 + 4 + 10);
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height: 5 * 8 / 4 = 10 and 4 * 16 / 8 = 8.
    EXPECT_EQ(placed.top, 50 + 42 + 8);
    EXPECT_EQ(placed.right - placed.left, 136 * 8 / 4);
    EXPECT_EQ(placed.bottom - placed.top, 109 * 16 / 8);
    POINT point { 0, 0 };
    ClientToScreen(window, &point);
    EXPECT_EQ(point.x, 104);
    EXPECT_EQ(point.y, 92);
}
