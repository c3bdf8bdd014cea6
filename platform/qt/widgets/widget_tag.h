// Marks the widget that stands for a layer window with its handle, and finds the layer window
// that a native widget belongs to.
#pragma once

#include "platform/api/types.h"

class QWidget;

namespace qt {

void tag_widget(QWidget& widget, HWND window);
HWND tagged_window(const QWidget* widget); // 0 when the widget stands for no layer window

// The layer control that receives the widget's input: the nearest tagged widget in the same
// native window, or 0 when a menu bar, a menu or a foreign window is met first.
HWND layer_control_of(const QWidget* widget);
// The layer window that encloses the widget, looking through menu bars and menus, or 0 when the
// widget lies in a foreign window such as a message box.
HWND enclosing_layer_window(const QWidget* widget);

} // namespace qt
