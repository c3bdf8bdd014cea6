// The BUTTON class on Qt: push buttons, check boxes, radio buttons and group boxes. The layer
// keeps the check state; a widget shows it and never toggles itself.
#pragma once

#include "platform/core/windows/window.h"

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

namespace qt {

QWidget* create_button_widget(const core::Window& record, QWidget* parent);
// An accessibility factory (QAccessible::installFactory) for the layer's radio buttons.
QAccessibleInterface* accessible_button(const QString& class_name, QObject* object);
void show_button_text(QWidget& widget, const core::Window& record);
void show_button_check(QWidget& widget, const core::Window& record);
void show_default_look(QWidget& widget, const core::Window& record);

} // namespace qt
