// The font of every layer control: the desktop's default UI font at a small size stands for the
// 8-point dialog font, and the dialog base units come from its metrics.
#pragma once

#include <QFont>

namespace qt {

QFont dialog_font();
// The desktop's font at the size of the classic system font, whose units size the main window.
QFont system_font();
int base_unit_x(const QFont& font); // average width of the Latin letters in pixels
int base_unit_y(const QFont& font); // font height in pixels

} // namespace qt
