// The font of every layer control: the desktop's default UI font, at the size the desktop chose,
// stands for the 8-point dialog font, so a larger desktop font gives larger dialogs in proportion;
// the dialog base units come from its metrics.
#pragma once

#include <QFont>

namespace qt {

QFont dialog_font();
// The desktop's font in the proportion of the classic system font to the dialog font (10 to 8
// points); its units size the main window.
QFont system_font();
int base_unit_x(const QFont& font); // average width of the Latin letters in pixels
int base_unit_y(const QFont& font); // font height in pixels

} // namespace qt
