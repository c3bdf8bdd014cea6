// The program list panel in the real program: a double click on an entry's box switches it
// once, as one click does.
#include "tests/desktop/support/panel_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

constexpr auto kEffectTimeout = 5s;

constexpr const char* kSchedule = "[Schedule4-Entry2]\r\nTitle=Mail\r\nProgram=/usr/bin/true\r\n"
                                  "Enabled=1\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\n"
                                  "Time=06:00PM\r\nDays=S\r\n"
                                  "[Schedule4-Entry3]\r\nTitle=Tea\r\nEnabled=0\r\n";

class DesktopListPanel : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        if (IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(start_on_set(kSchedule, "4"));
    }

    // The middle of entry i's check mark: box 101 + i sits at (15, 16 + 16 i), 12 high.
    int mark_x() const { return m_client.x + 15 * m_bx / 4 + m_bx; }
    int mark_y(int entry) const
    {
        return m_panel_top + (16 + 16 * entry) * m_by / 8 + 6 * m_by / 8;
    }

    std::string enabled(int entry) const
    {
        return ini_value(m_copy.schedule(), "Schedule4-Entry" + std::to_string(entry), "Enabled");
    }
};

TEST_F(DesktopListPanel, ADoubleClickSwitchesTheEntryOnce)
{
    run_command({ "xdotool", "mousemove", std::to_string(mark_x()), std::to_string(mark_y(1)),
        "click", "--repeat", "2", "--delay", "40", "1" });
    // A click on the next box, too far away to make a third click of the double click, is
    // handled after it: once it shows in the file, so has all of the double click.
    click_at(mark_x(), mark_y(2));
    ASSERT_TRUE(wait_until([&] { return enabled(3) == "1"; }, kEffectTimeout)) << m_copy.schedule();
    EXPECT_EQ(enabled(2), "0") << "a double click switches the entry once";
    expect_clean_exit();
}

} // namespace
