#include "platform/qt/dialog_font.h"

#include <QApplication>
#include <QFontMetrics>

#include <cmath>

namespace qt {

namespace {
    // The size of the font it stands for; at 9 points the desktop's fonts outgrow the labels.
    constexpr double kPointSize = 8.0;
    constexpr double kSystemPointSize = 10.0;
} // namespace

QFont dialog_font()
{
    QFont font = QApplication::font();
    font.setPointSizeF(kPointSize);
    return font;
}

QFont system_font()
{
    QFont font = QApplication::font();
    font.setPointSizeF(kSystemPointSize);
    return font;
}

int base_unit_x(const QFont& font)
{
    static const QString letters
        = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QFontMetricsF metrics(font);
    return static_cast<int>(std::lround(metrics.horizontalAdvance(letters) / letters.size()));
}

int base_unit_y(const QFont& font) { return QFontMetrics(font).height(); }

} // namespace qt
