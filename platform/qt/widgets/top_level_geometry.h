// Tells the layer when the user or the window manager moved or resized a top-level window. The
// window's rectangle is its Qt geometry, without the window manager's decorations.
#pragma once

#include "platform/api/types.h"

class QWidget;

namespace qt {

void report_top_level_geometry(HWND window, const QWidget& widget);

} // namespace qt
