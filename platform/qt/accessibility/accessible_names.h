// Gives the native widgets of a dialog's controls the names the layer tells a screen reader,
// makes each edit the buddy of its label and names the arrows of each arrow pair. Run again
// whenever a control's text or check state changes, so that the names follow.
#pragma once

#include "platform/api/types.h"

#include <functional>

class QWidget;

namespace qt {

void show_accessible_names(HWND dialog, const std::function<QWidget*(HWND)>& widget_of);

} // namespace qt
