#include "platform/qt/dialog_font.h"

#include <QApplication>
#include <QFontMetrics>

#include <cmath>

namespace qt {

namespace {
    // The size of the font it stands for; at 9 points the desktop's fonts outgrow the labels.
    constexpr double kPointSize = 8.0;
} // namespace

QFont dialog_font()
{
    QFont font = QApplication::font();
    font.setPointSizeF(kPointSize);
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
