/*
 * Takes the application's font as it is or enlarged by a fixed ratio, and turns a font's metrics
 * into the whole-pixel units that dialog sizes are counted in.
 */
#include "platform/qt/widgets/dialog_font.h"

#include <QApplication>
#include <QFontMetrics>

#include <cmath>

namespace qt {

namespace {
    constexpr double kSystemToDialogSize = 10.0 / 8.0;
} // namespace

QFont dialog_font() { return QApplication::font(); }

QFont system_font()
{
    QFont font = QApplication::font();
    // A font set in pixels reports a point size of -1, so its pixel size is scaled instead: 13
    // becomes 16.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * kSystemToDialogSize);
    else
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * kSystemToDialogSize)));
    return font;
}

int base_unit_x(const QFont& font)
{
    static const QString letters
        = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QFontMetricsF metrics(font);
    // Averages over the 52 letters, so a 364-pixel alphabet gives 7.
    return static_cast<int>(std::lround(metrics.horizontalAdvance(letters) / letters.size()));
}

int base_unit_y(const QFont& font) { return QFontMetrics(font).height(); }

} // namespace qt
