// Where a control's native widget goes: its rectangle from the layer, in the coordinates of the
// widget it is placed in (a group box holds the controls it frames), widened into the free room
// beside it where the font and the style need more than the template gave for its text. A left
// aligned control grows to the right, a right aligned one to the left, a centred one both ways;
// a label that still needs more lines grows down.
#pragma once

#include "platform/core/windows/window.h"

#include <QRect>

class QWidget;

namespace qt {

QRect native_geometry(const QWidget& widget, const core::Window& record);

} // namespace qt
