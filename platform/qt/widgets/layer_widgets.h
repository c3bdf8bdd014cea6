// Makes the native widget for a layer window and keeps it showing the window's record.
#pragma once

#include "platform/core/windows/window.h"

class QWidget;

namespace qt {

// parent: the parent's client area for a child window, the owner's native window (or null) for
// a top-level window or popup dialog.
QWidget* create_layer_widget(const core::Window& record, QWidget* parent);
// The widget in which a window's children are placed.
QWidget* client_area(QWidget& widget);

void show_text(QWidget& widget, const core::Window& record);
void show_geometry(QWidget& widget, const core::Window& record);
void show_enabled(QWidget& widget, const core::Window& record);
void show_check(QWidget& widget, const core::Window& record);
void show_default(QWidget& widget, const core::Window& record);
void select_all(QWidget& widget, const core::Window& record);
void show_text_limit(QWidget& widget, const core::Window& record);
// The tooltip and the accessible description.
void show_tip(QWidget& widget, const core::Window& record);
void show_lines(QWidget& widget, const core::Window& record);
void show_selection(QWidget& widget, const core::Window& record);

} // namespace qt
