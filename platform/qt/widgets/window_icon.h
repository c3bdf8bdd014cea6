// A window icon drawn from its one image. Qt's own icons keep every pixmap they hand out in the
// pixmap cache, whose flush timer would wake the idle program once, 30 seconds after it started;
// this icon hands out its image, scaled only when asked for another size, and caches nothing.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace qt {

QIcon window_icon(const QPixmap& image);

} // namespace qt
