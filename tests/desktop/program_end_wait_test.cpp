// On the Qt back end the end of a started program, which the reaper's thread sees, ends the
// layer's wait for native input at once and reaches the window as WM_PROGRAMEND; it does not
// wait for the next timer or the next native event.
#include "tests/desktop/support/qt_layer_bed.h"

#include "platform/win16.h"
#include "tests/desktop/support/x_desktop.h"

#include <gtest/gtest.h>

using namespace desktop;

namespace {

constexpr UINT kLateTimer = 77;
constexpr UINT kLate_ms = 20000;

TEST(ProgramEndWait, TheEndComesLongBeforeATimerDueLater)
{
    SKIP_WITHOUT_X_DISPLAY();
    QtLayerBed bed(QStringLiteral("Fusion"), 0);
    DWORD pid = 0;
    ASSERT_GE(
        WinExecEx("sh -c 'sleep 0.3; exit 4'", SW_SHOW, "Waker", bed.main_window(), &pid), 32u);
    ASSERT_EQ(SetTimer(bed.main_window(), kLateTimer, kLate_ms, nullptr), kLateTimer);

    // The first of the two to come. An end that waited for the timer would still come first,
    // since posted messages go before timers, but the timer would then be due beside it.
    MSG msg {};
    while (GetMessage(&msg, 0, 0, 0)) {
        if (msg.message == WM_PROGRAMEND || (msg.message == WM_TIMER && msg.wParam == kLateTimer))
            break;
        DispatchMessage(&msg);
    }
    MSG timer {};
    const BOOL timer_due = PeekMessage(&timer, bed.main_window(), WM_TIMER, WM_TIMER, PM_NOREMOVE);
    KillTimer(bed.main_window(), kLateTimer);

    ASSERT_EQ(msg.message, WM_PROGRAMEND);
    EXPECT_FALSE(timer_due) << "the end waited for the timer";
    EXPECT_EQ(msg.hwnd, bed.main_window());
    EXPECT_EQ(static_cast<DWORD>(msg.lParam), pid);
    PROGRAMEND end {};
    ASSERT_TRUE(GetProgramEnd(pid, &end));
    EXPECT_FALSE(end.bySignal);
    EXPECT_EQ(end.exitCode, 4);
}

} // namespace
