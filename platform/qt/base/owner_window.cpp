/*
 * Decides from the owner window's present state whether it can carry a dialog or take the
 * keyboard.
 */
#include "platform/qt/base/owner_window.h"

#include <QApplication>
#include <QWidget>

namespace qt {

QWidget* parent_for_dialog(QWidget* owner_window)
{
    return owner_window && owner_window->isVisible() && !owner_window->isMinimized() ? owner_window
                                                                                     : nullptr;
}

void give_keyboard_back(QWidget* owner_window)
{
    // A window of the program that is already active, such as another dialog, keeps the keyboard.
    if (!QApplication::activeWindow() && owner_window && owner_window->isVisible())
        owner_window->activateWindow();
}

} // namespace qt
