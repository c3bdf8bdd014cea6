/*
 * Compares a visible, unminimized widget's geometry with the layer's recorded rectangle and
 * reports a difference.
 */
#include "platform/qt/widgets/top_level_geometry.h"

#include "platform/core/backend/native_input.h"
#include "platform/core/windows/registry.h"

#include <QWidget>

namespace qt {

void report_top_level_geometry(HWND window, const QWidget& widget)
{
    const core::Window* record = core::find_window(window);
    if (!record || !widget.isVisible() || widget.isMinimized())
        return;
    QRect geometry = widget.geometry();
    // Right and bottom are exclusive: left 10 and width 200 give 210, where QRect::right() would
    // give 209.
    RECT rect { geometry.left(), geometry.top(), geometry.left() + geometry.width(),
        geometry.top() + geometry.height() };
    const RECT& known = record->rect;
    if (rect.left != known.left || rect.top != known.top || rect.right != known.right
        || rect.bottom != known.bottom)
        core::native_geometry_changed(window, rect);
}

} // namespace qt
