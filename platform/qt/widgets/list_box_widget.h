// The LISTBOX class on Qt: a QListWidget shows the layer's lines and selection, and tells the
// layer which line the user chose, with the mouse or with the keys that move through a list (Up,
// Down, Home, End, Page Up, Page Down, a line's first letters). What the program sets is shown
// without being told back.
#pragma once

#include "platform/core/windows/window.h"

class QWidget;

namespace qt {

QWidget* create_list_box_widget(const core::Window& record, QWidget* parent);
void show_list_lines(QWidget& widget, const core::Window& record);
void show_list_selection(QWidget& widget, const core::Window& record);

} // namespace qt
