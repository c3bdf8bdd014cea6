// A message box as a screen reader finds it: an alert whose text is its message.
#include "tests/desktop/support/qt_layer_bed.h"

#include "platform/core/backend/backend.h"
#include "platform/win16.h"
#include "tests/desktop/support/x_desktop.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>

using namespace desktop;

namespace {

TEST(MessageBoxAccessibility, TheAlarmBoxIsAnAlertWhoseTextIsItsMessage)
{
    SKIP_WITHOUT_X_DISPLAY();
    QtLayerBed bed(QStringLiteral("Fusion"), 0);
    core::MessageBoxRequest alarm;
    alarm.id = 1;
    alarm.owner = bed.main_window();
    alarm.text = "Mail";
    alarm.caption = "Korvalen ALARM";
    alarm.style = MB_OK | MB_ICONEXCLAMATION;
    core::backend().show_message_box(alarm);
    QApplication::processEvents();

    QMessageBox* shown = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible())
            shown = box;
    }
    ASSERT_TRUE(shown) << "no message box on the screen";
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(shown);
    EXPECT_EQ(box->role(), QAccessible::AlertMessage);
    EXPECT_EQ(box->text(QAccessible::Name).toStdString(), "Korvalen ALARM");
    EXPECT_EQ(box->text(QAccessible::Value).toStdString(), "Mail");
    core::backend().close_message_box(alarm.id);
}

} // namespace
