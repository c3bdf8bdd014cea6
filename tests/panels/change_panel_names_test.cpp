// What the layer tells a screen reader about the change panel's controls, and the mouse wheel
// over its time display and arrows.
#include "platform/core/accessibility/accessibility.h"
#include "platform/core/backend/native_input.h"
#include "platform/core/windows/registry.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "program/command_ids.h"
#include "program/control_ids.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace {

using program_test::ProgramDir;
using test_support::PrintTo;

class ChangePanelNames : public testing::Test {
protected:
    void SetUp() override
    {
        program_test::write_entry(m_program, 2,
            { .title = "Mail",
                .time = "07:15AM",
                .days = "S",
                .alarm = "0",
                .program = "/usr/bin/true" });
        m_bed.menu(IDM_CHANGE1 + 1);
    }

    std::string name(int id) const { return core::accessible_name(m_bed.control(id)); }
    int id_of(HWND control) const { return GetDlgCtrlID(control); }

    void run()
    {
        m_bed.click(kCancelButton).close_main();
        ASSERT_EQ(m_program.run(), 0);
    }

    headless::TestBed m_bed;
    ProgramDir m_program { m_bed };
};

TEST_F(ChangePanelNames, EveryControlIsNamedFromWhatThePanelShows)
{
    std::map<int, std::string> names;
    std::string arrows[4];
    std::string title_edit_label;
    int program_edit_label = 0;
    std::map<int, int> framed_by;
    m_bed.then([&] {
        for (int id : { kTitleEdit, kProgramLabel, kProgramEdit, kFirstDayBox, kTimeStatic,
                 kAmButton, kPmButton, kAlarmOnlyBox, kOkButton, kCancelButton })
            names[id] = name(id);
        arrows[0] = core::arrow_name(m_bed.control(kHourArrows), true);
        arrows[1] = core::arrow_name(m_bed.control(kHourArrows), false);
        arrows[2] = core::arrow_name(m_bed.control(kMinuteArrows), true);
        arrows[3] = core::arrow_name(m_bed.control(kMinuteArrows), false);
        title_edit_label = core::accessible_name(core::label_of(m_bed.control(kTitleEdit)));
        program_edit_label = id_of(core::label_of(m_bed.control(kProgramEdit)));
        for (int id :
            { kFirstDayBox, kFirstDayBox + 1, kFirstDayBox + 6, kTimeStatic, kRunOnceBox })
            framed_by[id] = id_of(core::framing_group_box(m_bed.control(id)));
    });
    run();

    EXPECT_EQ(names[kTitleEdit], "Title");
    EXPECT_EQ(names[kProgramLabel], "Program:");
    EXPECT_EQ(names[kProgramEdit], "Program");
    EXPECT_EQ(names[kFirstDayBox], "Sun");
    EXPECT_EQ(names[kTimeStatic], "Time");
    EXPECT_EQ(names[kAmButton], "Am");
    EXPECT_EQ(names[kAlarmOnlyBox], "Alarm only");
    EXPECT_EQ(names[kOkButton], "Ok");
    EXPECT_EQ(names[kCancelButton], "Cancel");
    EXPECT_EQ(arrows[0], "Hour up");
    EXPECT_EQ(arrows[1], "Hour down");
    EXPECT_EQ(arrows[2], "Minute up");
    EXPECT_EQ(arrows[3], "Minute down");
    // "Title:" is the static before the Title edit; the Program edit's label is static 328.
    EXPECT_EQ(title_edit_label, "Title:");
    EXPECT_EQ(program_edit_label, kProgramLabel);
    // The days lie in the "Days" group box (id -1); the time and the switches do not.
    EXPECT_EQ(framed_by[kFirstDayBox], -1);
    EXPECT_EQ(framed_by[kFirstDayBox + 1], -1);
    EXPECT_EQ(framed_by[kFirstDayBox + 6], -1);
    EXPECT_EQ(framed_by[kTimeStatic], 0);
    EXPECT_EQ(framed_by[kRunOnceBox], 0);
}

// The names follow the panel: Alarm only turns the Program edit into the Sound edit; the time's
// value as read follows an arrow step and Pm.
TEST_F(ChangePanelNames, NamesFollowTheTextsAndTheTimesValue)
{
    std::string program_edit, opened, after_step, after_pm;
    auto value = [this] { return core::find_window(m_bed.control(kTimeStatic))->valueText; };
    m_bed.then([&] { opened = value(); })
        .click(kAlarmOnlyBox)
        .then([&] { program_edit = name(kProgramEdit); })
        .scroll(kHourArrows, SB_LINEUP)
        .scroll(kHourArrows, SB_ENDSCROLL)
        .then([&] { after_step = value(); })
        .click(kPmButton)
        .then([&] { after_pm = value(); });
    run();

    EXPECT_EQ(program_edit, "Sound");
    EXPECT_EQ(opened, "7:15 AM");
    EXPECT_EQ(after_step, "8:15 AM");
    EXPECT_EQ(after_pm, "8:15 PM");
}

struct WheelRow {
    const char* name;
    int control;
    bool right_half; // where over the control the pointer is
    int notches;
    std::string time;
};

class TimeWheel : public ChangePanelNames, public testing::WithParamInterface<WheelRow> { };

// Each notch presses one arrow: away from the user counts up. Over the time, the hour's digits
// on the left turn the hour arrows, the minute's on the right the minute arrows.
TEST_P(TimeWheel, StepsTheTimeAsItsArrowsDo)
{
    const WheelRow& row = GetParam();
    std::string time;
    m_bed
        .then([&] {
            RECT rect {};
            GetWindowRect(m_bed.control(row.control), &rect);
            const int width_px = rect.right - rect.left;
            core::post_wheel(
                m_bed.control(row.control), row.right_half ? width_px - 1 : 0, row.notches);
        })
        .then([&] { time = m_bed.text(kTimeStatic); });
    run();
    EXPECT_EQ(time, row.time);
}

INSTANTIATE_TEST_SUITE_P(Notches, TimeWheel,
    testing::Values(WheelRow { "HourArrowsAway", kHourArrows, false, 2, "09:15" },
        WheelRow { "MinuteArrowsTowards", kMinuteArrows, false, -1, "07:14" },
        WheelRow { "TimeLeftHalfIsTheHour", kTimeStatic, false, -7, "12:15" },
        WheelRow { "TimeRightHalfIsTheMinute", kTimeStatic, true, 45, "07:00" },
        WheelRow { "TitleEditTurnsNothing", kTitleEdit, false, 1, "07:15" }),
    test_support::RowName());

} // namespace
