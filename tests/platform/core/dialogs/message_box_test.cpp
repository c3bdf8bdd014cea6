#include "tests/platform/core/layer_fixture.h"

#include <gtest/gtest.h>

using namespace layer_test;

namespace {

int timer_ticks()
{
    int ticks = 0;
    for (auto& entry : log())
        ticks += entry.message == WM_TIMER;
    return ticks;
}

} // namespace

TEST(MessageBox, TimersKeepTickingAndTheOwnerIsDisabledWhileOpen)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    const MainWindow window;
    SetTimer(window, 1, 30000, nullptr);
    bool ownerEnabledInside = true;
    bed.wait(1000)
        .then([&] { ownerEnabledInside = IsWindowEnabled(window); })
        .answer_box(IDOK, 90000);

    int result = MessageBox(window, "Wake up", nullptr, MB_OK | MB_ICONEXCLAMATION);

    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(ownerEnabledInside);
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_EQ(timer_ticks(), 3);
    ASSERT_EQ(bed.message_boxes().size(), 1u);
    const auto& box = bed.message_boxes()[0];
    EXPECT_EQ(box.owner, window);
    EXPECT_EQ(box.text, "Wake up");
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(box.answer, IDOK);
}

namespace {

HWND nestedOwner = 0;
int innerResult = -1;

LRESULT opens_box_on_first_tick(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && innerResult == -1) {
        innerResult = 0;
        innerResult = MessageBox(window, "inner", "B", MB_OK);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace

TEST(MessageBox, NestedBoxKeepsTheOwnerDisabledUntilTheOuterOneCloses)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    WNDCLASS wc {};
    wc.lpfnWndProc = opens_box_on_first_tick;
    wc.lpszClassName = "NESTING";
    RegisterClass(&wc);
    nestedOwner
        = CreateWindow("NESTING", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, 0, 0, 1, nullptr);
    SetTimer(nestedOwner, 1, 30000, nullptr);
    bool enabledBetween = true;
    // The outer box is open when the first tick opens the inner one over it.
    bed.wait(31000)
        .answer_box(IDOK, 1000)
        .then([&] { enabledBetween = IsWindowEnabled(nestedOwner); })
        .answer_box(IDCANCEL, 1000);

    int outer = MessageBox(nestedOwner, "outer", "A", MB_OKCANCEL);

    EXPECT_EQ(innerResult, IDOK);
    EXPECT_EQ(outer, IDCANCEL);
    EXPECT_FALSE(enabledBetween);
    EXPECT_TRUE(IsWindowEnabled(nestedOwner));
    ASSERT_EQ(bed.message_boxes().size(), 2u);
    EXPECT_EQ(bed.message_boxes()[1].text, "inner");
    DestroyWindow(nestedOwner);
}

TEST(MessageBox, OwnerZeroDisablesNothingAndQuitEndsTheLoop)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    const MainWindow window;
    bed.wait(500).then([] { PostQuitMessage(3); });
    int result = MessageBox(0, "Error registering class", nullptr, MB_ICONEXCLAMATION);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(IsWindowEnabled(window));
    MSG msg;
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.wParam, 3);
}

TEST(MessageBox, AScriptedActionMayOpenABoxThatTheNextStepAnswers)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    const MainWindow window;
    int result = 0;
    bed.then([&] { result = MessageBox(window, "from a step", "C", MB_YESNO); })
        .answer_box(IDNO, 2000);
    bed.run();
    EXPECT_EQ(result, IDNO);
    EXPECT_EQ(bed.now_ms(), 2000);
}

TEST(MessageBox, AChildOwnerDisablesItsTopLevelWindow)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    const MainWindow window;
    HWND panel = CreateDialog(1, "TESTDLG", window, test_dialog_proc);
    bool mainEnabledInside = true;
    bed.then([&] { mainEnabledInside = IsWindowEnabled(window); }).answer_box(IDOK);
    MessageBox(panel, "from the panel", "D", MB_OK);
    EXPECT_FALSE(mainEnabledInside);
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_TRUE(IsWindowEnabled(panel));
}
