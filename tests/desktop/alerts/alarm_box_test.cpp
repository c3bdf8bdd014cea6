// An alarm of the real program, fired by its first timer tick while the user works in another
// program: under the window manager it stands urgent above that program's window and keys typed
// as it appears do not answer it; the desktop's notification server shows it too; without a
// session bus it works as before, and its history tells when it was shown and answered.
#include "platform/core/dialogs/alert_box.h"
#include "platform/win16.h"
#include "scheduler/run_history.h"
#include "tests/desktop/support/first_tick.h"
#include "tests/desktop/support/notification_server.h"
#include "tests/desktop/support/program_fixture.h"
#include "tests/desktop/support/scoped_variable.h"
#include "tests/desktop/support/session_bus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <thread>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

constexpr auto kEffectTimeout = 5s;
constexpr std::chrono::milliseconds kKeyGuard { core::kAlertKeyGuard_ms };
constexpr const char* kDemandsAttention = "_NET_WM_STATE_DEMANDS_ATTENTION";

std::string joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += word + " ";
    return text;
}

class AlarmBox : public ProgramFixture {
protected:
    // The program on set 1 with an alarm entry "Tea time" due at its first tick.
    void start_program()
    {
        m_copy.write_schedule("[Schedule1-Entry1]\r\nTitle=Tea time\r\nProgram=\r\nEnabled=1\r\n"
                              "IgnoreNext=0\r\nRunOnce=0\r\nAlarm=1\r\nTime="
            + first_tick_time() + "\r\nDays=SMTWHFA\r\n");
        start({ "1" }, "Korvalen 1");
    }

    // Another program, which the user works in: it has the keyboard.
    void start_other_client()
    {
        m_other_client = std::make_unique<ChildProcess>(
            std::vector<std::string> { "/usr/bin/env", "xmessage", "-title", "Other client",
                "-geometry", "+520+440", "Typing a letter here" },
            "/", "/dev/null");
        std::optional<WindowId> window = wait_for_window("Other client", kProgramTimeout);
        ASSERT_TRUE(window) << "xmessage did not show";
        m_other = *window;
        activate(m_other);
    }

    void wait_for_alarm_box()
    {
        std::optional<WindowId> box = wait_for_window("Korvalen ALARM", kFirstTickTimeout);
        ASSERT_TRUE(box) << "no alarm box; stderr: " << m_copy.error_output();
        m_box = *box;
        m_box_opened = std::chrono::steady_clock::now();
    }

    // The fates recorded in set 1's history, oldest first.
    std::vector<RunFate> recorded_fates() const
    {
        const RunHistoryRead history = read_run_history(m_copy.schedule_file().c_str(), 1, 10);
        std::vector<RunFate> fates;
        for (auto record = history.records.rbegin(); record != history.records.rend(); ++record)
            fates.push_back(record->fate);
        return fates;
    }

    std::unique_ptr<ChildProcess> m_other_client;
    WindowId m_other = 0, m_box = 0;
    std::chrono::steady_clock::time_point m_box_opened;
};

TEST_F(AlarmBox, StandsUrgentAboveTheUsersWindowAndNoKeyAnswersItInItsFirstSecond)
{
    if (!has_window_manager())
        GTEST_SKIP() << "no window manager on the display (./test.sh runs openbox)";
    const PrivateSessionBus bus; // with no notification service on it
    ASSERT_NO_FATAL_FAILURE(start_program());
    ASSERT_NO_FATAL_FAILURE(start_other_client());
    ASSERT_NO_FATAL_FAILURE(wait_for_alarm_box());

    // What the user types as the box appears stays with the program the user types in.
    press_key("space");
    EXPECT_EQ(active_window(), m_other);
    EXPECT_TRUE(has_urgency_hint(m_box));
    EXPECT_TRUE(wait_until(
        [&] {
            return has_state(m_box, kDemandsAttention) && has_state(m_box, "_NET_WM_STATE_ABOVE")
                && stacked_above(m_box, m_other);
        },
        kKeyGuard / 2))
        << "states: " << joined(window_states(m_box))
        << (stacked_above(m_box, m_other) ? "" : "; not above the user's window");

    // The user turns to the box at once and goes on typing: no key answers it in its first
    // second, nor do the repeats of a key held down past it.
    activate(m_box);
    press_key("space");
    ASSERT_LT(std::chrono::steady_clock::now() - m_box_opened, kKeyGuard)
        << "the test came too late to press a key in the box's first second";
    hold_key("space", kKeyGuard + 200ms);
    EXPECT_TRUE(window_exists(m_box)) << "a key answered the box too soon";

    press_key("space");
    EXPECT_TRUE(wait_until([&] { return !window_exists(m_box); }, kEffectTimeout));
    const auto calls_for_attention = [&] {
        for (WindowId window : visible_windows_of(m_program->pid())) {
            if (has_urgency_hint(window) || has_state(window, kDemandsAttention))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(wait_until([&] { return !calls_for_attention(); }, kEffectTimeout))
        << "a window of the program still calls for attention";
    expect_clean_exit();
}

TEST_F(AlarmBox, ANotificationGoesWithItLeadsBackToItAndIsWithdrawnWhenItIsAnswered)
{
    if (!has_window_manager())
        GTEST_SKIP() << "no window manager on the display (./test.sh runs openbox)";
    if (const std::string tool = missing_tool({ "dbus-daemon", "dunst", "dunstctl", "dbus-send" });
        !tool.empty())
        GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh test installs it)";
    const PrivateSessionBus bus;
    const NotificationServer server(bus.folder());
    ASSERT_NO_FATAL_FAILURE(start_program());
    ASSERT_NO_FATAL_FAILURE(start_other_client());
    ASSERT_NO_FATAL_FAILURE(wait_for_alarm_box());

    ASSERT_TRUE(wait_until([&] { return !server.received().empty(); }, kEffectTimeout))
        << "no notification reached the server";
    const std::vector<ReceivedNotification> received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].app_name, "Korvalen");
    EXPECT_EQ(received[0].summary, "Korvalen ALARM");
    EXPECT_EQ(received[0].body, "Tea time");
    EXPECT_EQ(received[0].urgency, "CRITICAL");

    // The user has put the box out of sight; picking the notification brings it back to the
    // front with the keyboard, and the notification stays while the box is open.
    minimize(m_box);
    ASSERT_TRUE(wait_until([&] { return !is_viewable(m_box); }, kEffectTimeout))
        << "the window manager did not minimise the box";
    server.pick_top();
    EXPECT_TRUE(
        wait_until([&] { return is_viewable(m_box) && active_window() == m_box; }, kEffectTimeout));
    EXPECT_EQ(server.open_notifications(), 1);

    std::this_thread::sleep_until(m_box_opened + kKeyGuard + 100ms);
    press_keys(m_box, { "Return" });
    EXPECT_TRUE(wait_until([&] { return !window_exists(m_box); }, kEffectTimeout));
    EXPECT_TRUE(wait_until([&] { return server.open_notifications() == 0; }, kEffectTimeout))
        << "the notification stayed after the box was answered";
    expect_clean_exit();
}

TEST_F(AlarmBox, WithoutASessionBusItWorksAsBeforeAndNothingIsSaid)
{
    // An address that leads nowhere: no bus to reach and none to start.
    const TempDir nowhere;
    const ScopedVariable no_bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + nowhere.file("bus"));
    ASSERT_NO_FATAL_FAILURE(start_program());
    ASSERT_NO_FATAL_FAILURE(wait_for_alarm_box());
    EXPECT_TRUE(
        wait_until([&] { return recorded_fates() == std::vector<RunFate> { RunFate::AlarmShown }; },
            kEffectTimeout))
        << "the open box is not recorded as shown";

    // The window manager's close button answers the box at once, and the program goes on:
    // Space on the main window switches the entry off.
    request_close(m_box);
    EXPECT_TRUE(wait_until([&] { return !window_exists(m_box); }, kEffectTimeout));
    EXPECT_TRUE(wait_until(
        [&] {
            return recorded_fates()
                == std::vector<RunFate> { RunFate::AlarmShown, RunFate::AlarmAnswered };
        },
        kEffectTimeout))
        << "the answer is not recorded";
    press_keys(m_window, { "space" });
    EXPECT_TRUE(wait_until(
        [&] { return ini_value(m_copy.schedule(), "Schedule1-Entry1", "Enabled") == "0"; },
        kEffectTimeout))
        << m_copy.schedule();
    EXPECT_EQ(visible_windows_of(m_program->pid()), std::vector<WindowId> { m_window });
    expect_clean_exit();

    std::string said = m_copy.error_output();
    std::transform(said.begin(), said.end(), said.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(said.find("bus"), std::string::npos) << m_copy.error_output();
    EXPECT_EQ(said.find("notif"), std::string::npos) << m_copy.error_output();
}

} // namespace
