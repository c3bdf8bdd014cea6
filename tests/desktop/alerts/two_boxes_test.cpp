// Two of the program's message boxes open at once under the window manager: the later one stands
// clear of the earlier one's corner, and an alert stays above a box that is none.
#include "tests/desktop/support/child_process.h"
#include "tests/desktop/support/qt_layer_bed.h"
#include "tests/desktop/support/x_desktop.h"
#include "tests/support/row_name.h"

#include "platform/core/backend/backend.h"
#include "platform/win16.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

#include <chrono>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

using test_support::PrintTo;

constexpr auto kEffectTimeout = 10s;

core::MessageBoxRequest alarm_box(HWND owner)
{
    core::MessageBoxRequest box;
    box.owner = owner;
    box.text = "Tea time";
    box.caption = "Korvalen ALARM";
    box.style = MB_OK | MB_ICONEXCLAMATION | MB_ALERT;
    box.alert = core::alert_notice(box.text, box.caption);
    return box;
}

// A failed start's box: wider and higher than the alarm box, so that centred on the same window
// it would cover the alarm box whole.
core::MessageBoxRequest failed_start_box(HWND owner)
{
    core::MessageBoxRequest box;
    box.owner = owner;
    box.text = "WinExec status = 2\nProgram 2 \"Backup\" could not start: no program "
               "/home/user/bin/backup-to-the-second-disk was found.";
    box.caption = "Error";
    box.style = MB_OK | MB_ALERT;
    box.alert = core::alert_notice(box.text, box.caption);
    return box;
}

core::MessageBoxRequest plain_box(HWND owner)
{
    core::MessageBoxRequest box = failed_start_box(owner);
    box.caption = "Korvalen";
    box.style = MB_OK | MB_ICONEXCLAMATION;
    box.alert.reset();
    return box;
}

struct TwoBoxesCase {
    const char* name;
    core::MessageBoxRequest (*first)(HWND);
    core::MessageBoxRequest (*second)(HWND);
    bool first_stays_above; // else the second box stands above the first
};

class TwoBoxes : public testing::TestWithParam<TwoBoxesCase> { };

// The open message boxes of this process that are on the screen, in no order.
std::vector<QMessageBox*> boxes_on_screen()
{
    std::vector<QMessageBox*> boxes;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible())
            boxes.push_back(box);
    }
    return boxes;
}

WindowId window_of(const std::string& caption)
{
    for (QMessageBox* box : boxes_on_screen()) {
        if (box->windowTitle().toStdString() == caption)
            return box->winId();
    }
    return 0;
}

bool contains(const ScreenRect& rect, int x, int y)
{
    return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

TEST_P(TwoBoxes, AreBothInSight)
{
    SKIP_WITHOUT_X_DISPLAY();
    if (!has_window_manager())
        GTEST_SKIP() << "no window manager on the display (./test.sh runs openbox)";
    const TwoBoxesCase& row = GetParam();
    QtLayerBed bed(QStringLiteral("Fusion"), 0);
    ASSERT_TRUE(bed.main_window_active()) << "the bed's main window never became active";
    core::MessageBoxRequest first = row.first(bed.main_window());
    core::MessageBoxRequest second = row.second(bed.main_window());
    first.id = 1;
    second.id = 2;
    ASSERT_NE(first.caption, second.caption);

    core::backend().show_message_box(first);
    WindowId first_window = 0;
    ASSERT_TRUE(wait_until(
        [&] {
            QApplication::processEvents();
            first_window = window_of(first.caption);
            return first_window != 0 && is_viewable(first_window);
        },
        kEffectTimeout));
    core::backend().show_message_box(second);
    WindowId second_window = 0;
    ASSERT_TRUE(wait_until(
        [&] {
            QApplication::processEvents();
            second_window = window_of(second.caption);
            return second_window != 0 && is_viewable(second_window);
        },
        kEffectTimeout));
    // The program is the one the user works in, so the new box takes the keyboard, and with it
    // the window manager's raise.
    EXPECT_TRUE(wait_until(
        [&] {
            QApplication::processEvents();
            return active_window() == second_window;
        },
        kEffectTimeout))
        << "the second box never got the keyboard";

    const WindowId upper = row.first_stays_above ? first_window : second_window;
    const WindowId lower = row.first_stays_above ? second_window : first_window;
    EXPECT_TRUE(wait_until(
        [&] {
            QApplication::processEvents();
            return stacked_above(upper, lower);
        },
        kEffectTimeout))
        << "the " << (row.first_stays_above ? "first" : "second") << " box is not on top";
    // The lower box's top-left corner, where its caption begins, is not under the upper box.
    const ScreenRect upper_place = window_geometry(upper);
    const ScreenRect lower_place = window_geometry(lower);
    EXPECT_FALSE(contains(upper_place, lower_place.x, lower_place.y))
        << "lower box at " << lower_place.x << "," << lower_place.y << ", upper box at "
        << upper_place.x << "," << upper_place.y << " " << upper_place.width << "x"
        << upper_place.height;

    core::backend().close_message_box(second.id);
    core::backend().close_message_box(first.id);
    bed.settle();
}

INSTANTIATE_TEST_SUITE_P(Boxes, TwoBoxes,
    testing::Values(TwoBoxesCase { "AlarmThenFailedStart", alarm_box, failed_start_box, false },
        TwoBoxesCase { "AlarmThenPlainBox", alarm_box, plain_box, true },
        TwoBoxesCase { "PlainBoxThenAlarm", plain_box, alarm_box, false }),
    test_support::RowName());

} // namespace
