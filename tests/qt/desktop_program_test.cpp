// The real program on the X display, driven from outside as a user would: the window, a mouse
// click on a check box, dialog keys, closing, and a start without a display.
#include "desktop_metrics.h"
#include "program_copy.h"
#include "x_desktop.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

constexpr auto kStartTimeout = 15s;
constexpr auto kEffectTimeout = 5s;

// Five titled entries of set 3, all off, and one of set 1 that no test touches.
constexpr const char* kSchedule = "[Schedule1-Entry1]\r\nTitle=Other set\r\nEnabled=0\r\n"
                                  "[Schedule3-Entry1]\r\nTitle=&Backup\r\nEnabled=0\r\n"
                                  "[Schedule3-Entry2]\r\nTitle=Mail\r\nEnabled=0\r\n"
                                  "[Schedule3-Entry3]\r\nTitle=Coffee\r\nEnabled=0\r\n"
                                  "[Schedule3-Entry4]\r\nTitle=Backup\r\nEnabled=0\r\n"
                                  "[Schedule3-Entry5]\r\nTitle=Lunch\r\nEnabled=0\r\n";

std::string enabled(const ProgramCopy& copy, int entry)
{
    return ini_value(copy.schedule(), "Schedule3-Entry" + std::to_string(entry), "Enabled");
}

// The program on set 3 with its window up.
class DesktopProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!has_display())
            GTEST_SKIP() << "no X display for the desktop tests";
        m_copy.write_schedule(kSchedule);
        m_program = m_copy.start({ "3" });
        std::optional<WindowId> window = wait_for_window("Korvalen 3", kStartTimeout);
        ASSERT_TRUE(window) << "no window captioned \"Korvalen 3\"; stderr: "
                            << m_copy.error_output();
        m_window = *window;
    }

    // Closes the window as the window manager's close button does and returns the exit status.
    std::optional<int> close_window()
    {
        request_close(m_window);
        return m_program->wait_for_exit(kStartTimeout);
    }

    ProgramCopy m_copy;
    std::unique_ptr<ChildProcess> m_program;
    WindowId m_window = 0;
};

TEST_F(DesktopProgram, AClickOnTheThirdBoxEnablesTheThirdEntryOfTheSetAndClosingExitsWithZero)
{
    ScreenRect window = window_geometry(m_window);
    DesktopMetrics metrics = desktop_metrics(window.width);
    int bx = metrics.base_unit_x, by = metrics.base_unit_y;
    EXPECT_EQ(window.width, 125 * bx / 4);
    EXPECT_EQ(window.height, 113 * by / 8);

    // Box 103 sits at (15, 48), 101 x 12 dialog units, in the panel at the client area's corner.
    click_at(window.x + (15 + 101 / 2) * bx / 4,
        window.y + metrics.menu_bar_height_px + (48 + 6) * by / 8);
    EXPECT_TRUE(wait_until([&] { return enabled(m_copy, 3) == "1"; }, kEffectTimeout))
        << m_copy.schedule();
    for (int other : { 1, 2, 4, 5 })
        EXPECT_EQ(enabled(m_copy, other), "0") << "entry " << other;
    EXPECT_EQ(ini_value(m_copy.schedule(), "Schedule1-Entry1", "Title"), "Other set");

    std::optional<int> status = close_window();
    ASSERT_TRUE(status) << "the program did not end after its window was closed";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_FALSE(window_exists(m_window));
}

// Space, Tab and Alt+letter reach the layer's dialog manager, which moves the focus and clicks.
TEST_F(DesktopProgram, SpaceTabAndMnemonicsWorkOnTheListPanel)
{
    press_keys(m_window, { "space" }); // the focus starts on the first box
    EXPECT_TRUE(wait_until([&] { return enabled(m_copy, 1) == "1"; }, kEffectTimeout));

    press_keys(m_window, { "Tab", "space" });
    EXPECT_TRUE(wait_until([&] { return enabled(m_copy, 2) == "1"; }, kEffectTimeout));

    press_keys(m_window, { "alt+b" }); // "&Backup" is entry 1
    EXPECT_TRUE(wait_until([&] { return enabled(m_copy, 1) == "0"; }, kEffectTimeout));
    // The mnemonic also moved the focus to the first box: three tabs on is the fourth.
    press_keys(m_window, { "Tab", "Tab", "Tab", "space" });
    EXPECT_TRUE(wait_until([&] { return enabled(m_copy, 4) == "1"; }, kEffectTimeout))
        << m_copy.schedule();
    EXPECT_EQ(enabled(m_copy, 1), "0");

    EXPECT_TRUE(close_window());
}

TEST(DesktopStart, WithoutADisplayTheProgramSaysSoInOneLineAndFails)
{
    ProgramCopy copy;
    auto program = copy.start({ "3" }, { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" });
    std::optional<int> status = program->wait_for_exit(kStartTimeout);
    ASSERT_TRUE(status);
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_NE(WEXITSTATUS(*status), 0);

    std::string message = copy.error_output();
    ASSERT_FALSE(message.empty());
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    EXPECT_NE(message.find("display"), std::string::npos) << message;
    EXPECT_FALSE(copy.has_schedule());
}

} // namespace
