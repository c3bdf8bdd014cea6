// Snooze on the real program under the window manager, its wall clock faked and ten times fast
// (faketime) and its snooze time one minute (WIN.INI): the alarm box's Snooze button (Alt+S),
// and the Snooze action of its desktop notification, put the alarm off; it comes back, as the
// same alarm, once the minute has passed.
#include "platform/core/dialogs/alert_box.h"
#include "platform/win16.h"
#include "scheduler/run_history.h"
#include "tests/desktop/support/notification_server.h"
#include "tests/desktop/support/program_fixture.h"
#include "tests/desktop/support/scoped_variable.h"
#include "tests/desktop/support/session_bus.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

constexpr auto kEffectTimeout = 10s;
constexpr const char* kAlarmCaption = "Korvalen ALARM";

class SnoozeOnTheDesktop : public ProgramFixture {
protected:
    // Tea is due at 9:00 AM; the faked clock starts at 8:59:50, so the first tick, at 9:00:20,
    // comes three seconds after the start, and the snooze minute lasts six seconds.
    void start_program()
    {
        std::filesystem::create_directories(m_config.file("korvalen"));
        write_bytes(m_config.file("korvalen/win.ini"), "[Korvalen]\r\nSnoozeMinutes=1\r\n");
        m_copy.write_schedule("[Schedule1-Entry1]\r\nTitle=Tea\r\nProgram=\r\nEnabled=1\r\n"
                              "IgnoreNext=0\r\nRunOnce=0\r\nAlarm=1\r\nTime=09:00AM\r\n"
                              "Days=SMTWHFA\r\n");
        start({ "1" }, "Korvalen 1",
            { "/usr/bin/env", "faketime", "-f", "@2026-12-21 08:59:50 x10" });
    }

    // The box, once it is up and keys may answer it.
    WindowId wait_for_alarm_box()
    {
        const std::optional<WindowId> box = wait_for_window(kAlarmCaption, kProgramTimeout);
        EXPECT_TRUE(box) << "no alarm box; stderr: " << m_copy.error_output();
        std::this_thread::sleep_for(std::chrono::milliseconds(core::kAlertKeyGuard_ms) + 200ms);
        return box.value_or(0);
    }

    std::vector<RunRecord> records() const
    {
        const RunHistoryRead history = read_run_history(m_copy.schedule_file().c_str(), 1, 10);
        return { history.records.rbegin(), history.records.rend() };
    }

    // Snoozed at its first showing, the alarm comes back after its minute and OK ends it.
    void expect_back_after_the_snooze_minute(WindowId snoozed)
    {
        EXPECT_TRUE(wait_until([&] { return !window_exists(snoozed); }, kEffectTimeout))
            << "Snooze did not close the box";
        std::vector<RunRecord> snooze;
        ASSERT_TRUE(wait_until(
            [&] {
                snooze = records();
                return snooze.size() == 2 && snooze[1].fate == RunFate::Snoozed;
            },
            kEffectTimeout))
            << "the snooze is not recorded";
        EXPECT_EQ(snooze[1].until - snooze[1].at, 60);

        const WindowId back = wait_for_alarm_box();
        ASSERT_NE(back, 0u) << "the alarm did not come back";
        std::vector<RunRecord> shown;
        ASSERT_TRUE(wait_until(
            [&] {
                shown = records();
                return shown.size() == 3;
            },
            kEffectTimeout));
        EXPECT_EQ(shown[2].fate, RunFate::AlarmShown);
        EXPECT_EQ(shown[2].title, "Tea");
        EXPECT_GE(shown[2].at, snooze[1].until) << "back before its time";
        EXPECT_LE(shown[2].at, snooze[1].until + 2) << "back late";

        press_keys(back, { "Return" });
        EXPECT_TRUE(wait_until([&] { return !window_exists(back); }, kEffectTimeout));
        EXPECT_TRUE(wait_until(
            [&] { return records().size() == 4 && records()[3].fate == RunFate::AlarmAnswered; },
            kEffectTimeout));
        expect_clean_exit();
    }

    TempDir m_config;
    ScopedVariable m_config_home { "XDG_CONFIG_HOME", m_config.path() };
};

TEST_F(SnoozeOnTheDesktop, TheBoxsSnoozeButtonBringsTheAlarmBackAfterTheSnoozeTime)
{
    if (IsSkipped())
        return;
    if (!has_window_manager())
        GTEST_SKIP() << "no window manager on the display (./test.sh runs openbox)";
    if (!on_path("faketime"))
        GTEST_SKIP() << "no faketime (Debian package faketime)";
    const PrivateSessionBus bus; // with no notification service on it
    ASSERT_NO_FATAL_FAILURE(start_program());
    const WindowId box = wait_for_alarm_box();
    ASSERT_NE(box, 0u);

    press_keys(box, { "alt+s" });
    expect_back_after_the_snooze_minute(box);
}

TEST_F(SnoozeOnTheDesktop, TheNotificationsSnoozeActionDoesTheSame)
{
    if (IsSkipped())
        return;
    if (!has_window_manager())
        GTEST_SKIP() << "no window manager on the display (./test.sh runs openbox)";
    if (const std::string tool = missing_tool({ "faketime", "dbus-daemon", "dunst", "dunstctl" });
        !tool.empty())
        GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh test installs it)";
    const PrivateSessionBus bus;
    const NotificationServer server(bus.folder());
    ASSERT_NO_FATAL_FAILURE(start_program());
    const WindowId box = wait_for_alarm_box();
    ASSERT_NE(box, 0u);
    ASSERT_TRUE(wait_until([&] { return server.open_notifications() == 1; }, kEffectTimeout))
        << "no notification";

    server.pick_action("Snooze");
    expect_back_after_the_snooze_minute(box);
}

} // namespace
