// The Qt back end hears logind's PrepareForSleep from a stand-in login service on a private
// system bus: a layer window gets WM_POWERBROADCAST with PBT_APMSUSPEND before the sleep and
// PBT_APMRESUMESUSPEND after the wake, and another program on the bus cannot fake a wake.
#include "tests/desktop/support/login_stand_in.h"
#include "tests/desktop/support/private_bus.h"
#include "tests/desktop/support/qt_layer_bed.h"
#include "tests/desktop/support/x_desktop.h"

#include "platform/win16.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <vector>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

std::vector<WPARAM> heard;

LRESULT sleeper_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_POWERBROADCAST)
        heard.push_back(wParam);
    return DefWindowProc(window, message, wParam, lParam);
}

void pump(QtLayerBed& bed)
{
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    bed.settle();
}

} // namespace

TEST(SleepWatch, LogindsSleepAndWakeReachTheTopLevelWindows)
{
    if (!has_display())
        GTEST_SKIP() << "no X display for the desktop tests";
    if (!on_path("dbus-daemon"))
        GTEST_SKIP() << "no dbus-daemon (scripts/install-deps.sh test installs it)";
    const PrivateBus bus(PrivateBus::Kind::System);
    // After the bus: the back end subscribes as it starts.
    QtLayerBed bed(QStringLiteral("Fusion"), 0);
    WNDCLASS sleeper {};
    sleeper.lpfnWndProc = sleeper_proc;
    sleeper.lpszClassName = "Sleeper";
    ASSERT_TRUE(RegisterClass(&sleeper));
    const HWND window
        = CreateWindow("Sleeper", "Sleeper", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, 0, 0, 1, nullptr);
    heard.clear();

    BusClient login(bus.address(), QStringLiteral("login-stand-in"));
    ASSERT_TRUE(login.connection().isConnected());
    ASSERT_TRUE(login.connection().registerService(QStringLiteral("org.freedesktop.login1")));
    // The subscription is made in the background: sleeps are announced until one is heard.
    ASSERT_TRUE(wait_until(
        [&] {
            login.announce_sleep(true);
            pump(bed);
            return !heard.empty();
        },
        10s))
        << "no sleep heard";
    EXPECT_TRUE(std::all_of(
        heard.begin(), heard.end(), [](WPARAM event) { return event == PBT_APMSUSPEND; }));

    BusClient impostor(bus.address(), QStringLiteral("impostor"));
    impostor.announce_sleep(false);
    impostor.round_trip();
    heard.clear();
    login.announce_sleep(false);
    ASSERT_TRUE(wait_until(
        [&] {
            pump(bed);
            return !heard.empty();
        },
        10s))
        << "no wake heard";
    login.round_trip();
    pump(bed);
    // Sleeps announced while the subscription was being made may still come first.
    const auto after_sleeps = std::find_if(
        heard.begin(), heard.end(), [](WPARAM event) { return event != PBT_APMSUSPEND; });
    EXPECT_EQ(std::vector<WPARAM>(after_sleeps, heard.end()),
        std::vector<WPARAM> { PBT_APMRESUMESUSPEND });
    DestroyWindow(window);
}
