// A native dialog and its owner's window: where the dialog stands and who gets the keyboard back
// when it goes.
#pragma once

class QWidget;

namespace qt {

// The owner's window as the dialog's parent while it is on screen; null when it is minimised or
// hidden, as it would take the dialog out of sight with it.
QWidget* parent_for_dialog(QWidget* owner_window);
// After a dialog was taken down: without a window manager nobody else hands the keyboard back
// to the owner's window.
void give_keyboard_back(QWidget* owner_window);

} // namespace qt
