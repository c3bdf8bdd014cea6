// A message box as a screen reader finds it: an alert whose text is its message, with buttons
// named by their labels.
#include "tests/desktop/support/qt_layer_bed.h"

#include "platform/core/backend/backend.h"
#include "platform/core/windows/layer_state.h"
#include "platform/win16.h"
#include "tests/desktop/support/x_desktop.h"
#include "tests/support/poll.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

QMessageBox* shown_box()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible())
            return box;
    }
    return nullptr;
}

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

// MessageBoxLabeled's buttons read as their labels, and a label's mnemonic letter answers the
// box with that button's result.
TEST(MessageBoxAccessibility, LabeledButtonsAreNamedAndTheirMnemonicsAnswer)
{
    SKIP_WITHOUT_X_DISPLAY();
    QtLayerBed bed(QStringLiteral("Fusion"), 0);
    std::vector<std::string> names;
    // The box's own loop runs Qt's events: once the box shows, its buttons are read and D is
    // pressed on it. A box still open after the limit is cancelled, so the test fails, not hangs.
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QMessageBox* box = shown_box();
        if (!box)
            return;
        if (waited.elapsed() > 20000) {
            box->button(QMessageBox::Cancel)->click();
            return;
        }
        if (!names.empty())
            return;
        for (QAbstractButton* button : box->buttons()) {
            names.push_back(QAccessible::queryAccessibleInterface(button)
                                ->text(QAccessible::Name)
                                .toStdString());
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
        QApplication::sendEvent(box, &press);
    });
    poll.start(50);

    const int result = MessageBoxLabeled(bed.main_window(), "Entry 1 has changes.", "Korvalen",
        MB_YESNOCANCEL | MB_ICONEXCLAMATION, { "&Save", "&Discard", "&Cancel" });

    EXPECT_EQ(result, IDNO);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> { "Cancel", "Discard", "Save" }));
}

// The button below `node` that a screen reader knows by `name`, or null.
QAccessibleInterface* button_named(QAccessibleInterface* node, const QString& name)
{
    if (node->role() == QAccessible::Button && node->text(QAccessible::Name) == name)
        return node;
    for (int child = 0; child < node->childCount(); ++child) {
        if (QAccessibleInterface* found = button_named(node->child(child), name))
            return found;
    }
    return nullptr;
}

// A screen reader finds the Snooze button by its name, and pressing it answers the box so.
TEST(MessageBoxAccessibility, TheAlarmBoxsSnoozeButtonIsNamedSnoozeAndAnswersSo)
{
    SKIP_WITHOUT_X_DISPLAY();
    QtLayerBed bed(QStringLiteral("Fusion"), 0);
    core::MessageBoxRequest alarm;
    alarm.id = 1;
    alarm.owner = bed.main_window();
    alarm.text = "Tea";
    alarm.caption = "Korvalen ALARM";
    alarm.style = MB_OK | MB_ICONEXCLAMATION | MB_SNOOZE;
    core::backend().show_message_box(alarm);
    QApplication::processEvents();

    QAccessibleInterface* snooze = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible())
            snooze = button_named(QAccessible::queryAccessibleInterface(box), "Snooze");
    }
    ASSERT_TRUE(snooze) << "no button named Snooze in the box";
    ASSERT_TRUE(snooze->actionInterface());
    snooze->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // A pressed button clicks after a short animation.
    const auto& answers = core::layer().boxAnswers;
    ASSERT_TRUE(test_support::poll_until(
        [&] {
            QApplication::processEvents();
            return answers.contains(alarm.id);
        },
        5s))
        << "the box was not answered";
    EXPECT_EQ(answers.at(alarm.id), IDSNOOZE);
}

} // namespace
