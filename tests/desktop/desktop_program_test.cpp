// The real program on the X display, driven from outside as a user would: the window, a mouse
// click on a check box, dialog keys, closing, and a start without a display.
#include "app/main_window_size.h"
#include "tests/desktop/support/desktop_metrics.h"
#include "tests/desktop/support/program_fixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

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
class DesktopProgram : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        if (IsSkipped())
            return;
        prepare_schedule();
        ASSERT_NO_FATAL_FAILURE(start({ "3" }, "Korvalen 3"));
    }

    virtual void prepare_schedule() { m_copy.write_schedule(kSchedule); }

    // The click that switches entry 3, in the middle of box 103.
    void click_third_box()
    {
        ScreenRect window = window_geometry(m_window);
        DesktopMetrics metrics = desktop_metrics(window.width);
        int bx = metrics.base_unit_x, by = metrics.base_unit_y;
        // Box 103: (15, 48), 101 x 12 dialog units, in the panel at the client area's corner.
        click_at(window.x + (15 + 101 / 2) * bx / 4,
            window.y + metrics.menu_bar_height_px + (48 + 6) * by / 8);
    }
};

TEST_F(DesktopProgram, AClickOnTheThirdBoxEnablesTheThirdEntryOfTheSetAndClosingExitsWithZero)
{
    ScreenRect window = window_geometry(m_window);
    DesktopMetrics metrics = desktop_metrics(window.width);
    EXPECT_EQ(window.width, kMainWidth * metrics.system_base_unit_x / 4);
    EXPECT_EQ(window.height, kMainHeight * metrics.system_base_unit_y / 8);

    click_third_box();
    EXPECT_TRUE(wait_until([&] { return enabled(m_copy, 3) == "1"; }, kEffectTimeout))
        << m_copy.schedule();
    for (int other : { 1, 2, 4, 5 })
        EXPECT_EQ(enabled(m_copy, other), "0") << "entry " << other;
    EXPECT_EQ(ini_value(m_copy.schedule(), "Schedule1-Entry1", "Title"), "Other set");

    expect_clean_exit();
    EXPECT_TRUE(wait_until([&] { return !window_exists(m_window); }, kEffectTimeout));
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

    expect_clean_exit();
}

// A modal dialog from the menu: the About box stands above the window, centred on its client
// area, Escape ends it, and the window takes keys again.
TEST_F(DesktopProgram, HelpAboutCentresTheAboutBoxAndEscapeEndsIt)
{
    press_keys(m_window, { "alt+h", "a" });
    std::optional<WindowId> about = wait_for_window("About", kProgramTimeout);
    ASSERT_TRUE(about);
    EXPECT_TRUE(wait_until([&] { return stacked_above(*about, m_window); }, kEffectTimeout));
    ScreenRect window = window_geometry(m_window);
    ScreenRect box = window_geometry(*about);
    int menu_bar = desktop_metrics(window.width).menu_bar_height_px;
    EXPECT_NEAR(box.x + box.width / 2.0, window.x + window.width / 2.0, 1);
    EXPECT_NEAR(
        box.y + box.height / 2.0, window.y + menu_bar + (window.height - menu_bar) / 2.0, 1);

    press_keys(*about, { "Escape" });
    EXPECT_TRUE(wait_until([&] { return !window_exists(*about); }, kEffectTimeout));
    press_keys(m_window, { "space" }); // the focus is back on the first box
    EXPECT_TRUE(wait_until([&] { return enabled(m_copy, 1) == "1"; }, kEffectTimeout));

    expect_clean_exit();
}

// The program on set 3 with a schedule file that cannot be written.
class DesktopProgramWithoutSaving : public DesktopProgram {
protected:
    void prepare_schedule() override { m_copy.block_schedule(); }
};

// A message box, here the one that says a change could not be saved, opens above the window
// without stopping the program, and Escape answers a box that has only OK.
TEST_F(DesktopProgramWithoutSaving, AMessageBoxStandsAboveTheWindowAndEscapeAnswersIt)
{
    click_third_box();
    std::optional<WindowId> box;
    ASSERT_TRUE(wait_until(
        [&] {
            for (WindowId window : visible_windows_of(m_program->pid())) {
                if (window != m_window)
                    box = window;
            }
            return box.has_value();
        },
        kEffectTimeout))
        << "no message box after a failed save";
    EXPECT_TRUE(wait_until([&] { return stacked_above(*box, m_window); }, kEffectTimeout));

    press_keys(*box, { "Escape" });
    EXPECT_TRUE(wait_until([&] { return !window_exists(*box); }, kEffectTimeout));
    EXPECT_TRUE(window_exists(m_window));

    expect_clean_exit();
}

TEST(DesktopStart, WithoutADisplayTheProgramSaysSoInOneLineAndFails)
{
    ProgramCopy copy;
    auto program = copy.start({ "3" }, { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" });
    std::optional<int> status = program->wait_for_exit(kProgramTimeout);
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
