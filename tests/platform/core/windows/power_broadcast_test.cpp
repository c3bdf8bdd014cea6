// A sleep on the test bed: the top-level windows hear of it before and after, and the wall clock
// moves on by the time asleep while the monotonic clock, and with it every timer, stands still.
#include "tests/platform/core/layer_fixture.h"

#include "platform/core/backend/backend.h"
#include "platform/headless/local_time.h"

#include <gtest/gtest.h>

#include <vector>

using namespace layer_test;

namespace {

struct Heard {
    HWND window;
    UINT message;
    WPARAM wParam;
    std::time_t wall_s;
    std::int64_t monotonic_ms;
    bool operator==(const Heard&) const = default;
};

std::vector<Heard> heard;

LRESULT sleeper_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_POWERBROADCAST || message == WM_TIMER)
        heard.push_back({ window, message, wParam, ClockTime(), core::backend().monotonic_ms() });
    return DefWindowProc(window, message, wParam, lParam);
}

std::time_t at(const char* local_time) { return headless::parse_local_time(local_time); }

} // namespace

TEST(PowerBroadcast, ASleepTellsTheTopLevelWindowsAndMovesOnlyTheWallClock)
{
    headless::TestBed bed("2026-12-21 17:00:00", "UTC", &test_resources());
    WNDCLASS wc {};
    wc.lpfnWndProc = sleeper_proc;
    wc.lpszClassName = "Sleeper";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND main
        = CreateWindow("Sleeper", "Main", WS_OVERLAPPEDWINDOW, 0, 0, 300, 250, 0, 0, 1, nullptr);
    HWND other
        = CreateWindow("Sleeper", "Other", WS_OVERLAPPEDWINDOW, 0, 0, 300, 250, 0, 0, 1, nullptr);
    HWND panel = CreateDialog(1, "TESTDLG", main, test_dialog_proc);
    log().clear();
    SetTimer(main, 1, 30000, nullptr);

    // A sleep "until" a time already past is one that failed: the clock is not set back.
    bed.wait(10000)
        .sleep_until("2026-12-21 18:20:00")
        .wait(25000)
        .then([main] { KillTimer(main, 1); })
        .sleep_until("2026-12-21 18:00:00");
    bed.run();

    const std::vector<Heard> expected {
        { main, WM_POWERBROADCAST, PBT_APMSUSPEND, at("2026-12-21 17:00:10"), 10000 },
        { other, WM_POWERBROADCAST, PBT_APMSUSPEND, at("2026-12-21 17:00:10"), 10000 },
        { main, WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, at("2026-12-21 18:20:00"), 10000 },
        { other, WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, at("2026-12-21 18:20:00"), 10000 },
        // The timer set at 0 ms comes at 30,000 ms of monotonic time, not at the wake.
        { main, WM_TIMER, 1, at("2026-12-21 18:20:20"), 30000 },
        { main, WM_POWERBROADCAST, PBT_APMSUSPEND, at("2026-12-21 18:20:25"), 35000 },
        { other, WM_POWERBROADCAST, PBT_APMSUSPEND, at("2026-12-21 18:20:25"), 35000 },
        { main, WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, at("2026-12-21 18:20:25"), 35000 },
        { other, WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, at("2026-12-21 18:20:25"), 35000 },
    };
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(count(WM_POWERBROADCAST), 0) << "a dialog heard of the sleep";
    DestroyWindow(panel);
    DestroyWindow(other);
    DestroyWindow(main);
}
