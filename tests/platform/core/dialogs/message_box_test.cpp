/*
 * Checks what goes on while a modal box is open: timers tick, the owner stays disabled and is told
 * when the loop waits, and a quit gets through. The box's own loop plays the scripted steps, so
 * the steps that answer it are queued before the call that opens it. Afterwards the tests read the
 * shared message log and the bed's record of the boxes shown. Time belongs to the bed and moves by
 * the delays in the script, which makes tick counts exact.
 */
#include "tests/platform/core/layer_fixture.h"

#include <gtest/gtest.h>

using namespace layer_test;

namespace {

// Counts timer messages for all logged windows, so a test that uses it should have just one timer
// running.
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
    // The box closes at 1000 + 90000 = 91000 ms, after the ticks at 30000, 60000 and 90000.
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
    // A null caption is shown as "Error".
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(box.answer, IDOK);
}

namespace {

HWND nestedOwner = 0;
// The value -1 means that the inner box has not been opened yet.
int innerResult = -1;

LRESULT opens_box_on_first_tick(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && innerResult == -1) {
        // Set before the call because the inner box runs a loop of its own: a tick delivered there
        // would find -1 and open yet another box.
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
    // The tick at 30000 opens the inner box, which is answered at 32000. The flag is read between
    // the two closings, and the outer box is answered at 33000. An inner box that simply enabled
    // its owner on closing would leave the flag true.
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
    // Boxes are recorded in the order they open, so the inner one comes second although it closes
    // first.
    EXPECT_EQ(bed.message_boxes()[1].text, "inner");
    DestroyWindow(nestedOwner);
}

TEST(MessageBox, OwnerZeroDisablesNothingAndQuitEndsTheLoop)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    const MainWindow window;
    // The quit ends the box with result 0 but is not used up by it: GetMessage below still returns
    // FALSE with the exit code 3, so the program's main loop would end as well.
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
    // This step cannot finish until its box is answered, so the box's loop has to play the step
    // after it. The clock then stands at 2000, the delay of that answer alone.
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
    // The panel is a child window, so the box disables the main window above it; both must be
    // enabled once the box has closed.
    HWND panel = CreateDialog(1, "TESTDLG", window, test_dialog_proc);
    bool mainEnabledInside = true;
    bed.then([&] { mainEnabledInside = IsWindowEnabled(window); }).answer_box(IDOK);
    MessageBox(panel, "from the panel", "D", MB_OK);
    EXPECT_FALSE(mainEnabledInside);
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_TRUE(IsWindowEnabled(panel));
}

namespace {

// Returns copies, so a result stays usable after the log is cleared.
std::vector<Received> idle_notices()
{
    std::vector<Received> notices;
    for (const Received& entry : log()) {
        if (entry.message == WM_ENTERIDLE)
            notices.push_back(entry);
    }
    return notices;
}

// Kept from WM_INITDIALOG, as DialogBox returns only a result and the handle is needed for
// comparison afterwards.
HWND idle_dialog = 0;

BOOL ends_on_escape(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        idle_dialog = dialog;
    if (message == WM_COMMAND && wParam == IDCANCEL)
        EndDialog(dialog, IDCANCEL);
    return message == WM_INITDIALOG;
}

} // namespace

// The owner learns that the box is up before anything the user does can reach it: its loop
// tells each time it has nothing left to do and waits. A box without an owner tells no one.
TEST(MessageBox, TellsItsOwnerEachTimeItsLoopWaits)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    const MainWindow window;
    SetTimer(window, 1, 30000, nullptr);
    std::size_t before_any_answer = 0;
    // The step runs before any answer and already finds one notice. The box closes at 61000, after
    // the ticks at 30000 and 60000 and before the next one at 90000.
    bed.then([&] { before_any_answer = idle_notices().size(); }).answer_box(IDOK, 61000);

    MessageBox(window, "Wake up", nullptr, MB_OK);

    EXPECT_EQ(before_any_answer, 1u);
    const std::vector<Received> notices = idle_notices();
    EXPECT_EQ(notices.size(), 3u) << "once at the start, once after each of the two ticks";
    for (const Received& notice : notices) {
        EXPECT_EQ(notice.window, window);
        EXPECT_EQ(notice.wParam, MSGF_DIALOGBOX);
        EXPECT_EQ(notice.lParam, 0);
    }

    // Without this, the notices of the first box would still be found in the check on the box
    // without an owner.
    log().clear();
    bed.answer_box(IDOK, 1000);
    MessageBox(0, "No owner", nullptr, MB_OK);
    EXPECT_TRUE(idle_notices().empty());

    // Escape becomes IDCANCEL and ends the dialog. Its notices carry the dialog's handle in
    // lParam, where those of the message box carry 0.
    bed.key(VK_ESCAPE);
    DialogBox(1, "TESTDLG", window, ends_on_escape);
    ASSERT_FALSE(idle_notices().empty());
    EXPECT_EQ(idle_notices().front().lParam, idle_dialog) << "a dialog box names itself";
}
