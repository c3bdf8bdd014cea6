// A screen reader's view of a layer static that the template's accessibility table calls a spin
// button (the change panel's time): role spin button, focusable, its name from the layer, its
// value as text ("7:15 AM") through the value and text interfaces, and its mnemonic as its
// shortcut. The layer's keyboard rules step it; through the desktop it is only read.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

namespace qt {

// An accessibility factory (QAccessible::installFactory) for such statics.
QAccessibleInterface* accessible_spin_button(const QString& class_name, QObject* object);
// Tells a listening screen reader that the widget's value has changed.
void announce_value(QWidget& widget);

} // namespace qt
