#include "platform/qt/dialog_font.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace qt {

namespace {
    constexpr double kSmallestPointSize = 8.0;
    constexpr double kLargestPointSize = 9.0;
} // namespace

QFont dialog_font()
{
    QFont font = QApplication::font();
    double size = font.pointSizeF() > 0 ? font.pointSizeF() : kLargestPointSize;
    font.setPointSizeF(std::clamp(size, kSmallestPointSize, kLargestPointSize));
    return font;
}

int dialog_base_unit_x()
{
    static const QString letters
        = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QFontMetricsF metrics(dialog_font());
    return static_cast<int>(std::lround(metrics.horizontalAdvance(letters) / letters.size()));
}

int dialog_base_unit_y() { return QFontMetrics(dialog_font()).height(); }

} // namespace qt
