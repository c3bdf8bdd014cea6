// The font of every layer control: the desktop's default UI font at a small size stands for the
// 8-point dialog font, and the dialog base units come from its metrics.
#pragma once

#include <QFont>

namespace qt {

QFont dialog_font();
int dialog_base_unit_x(); // average width of the Latin letters in pixels
int dialog_base_unit_y(); // font height in pixels

} // namespace qt
