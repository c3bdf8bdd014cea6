/*
 * Wraps the application's current style and replaces only the indicator sizes and label gaps;
 * other metrics come from the wrapped style.
 */
#include "platform/qt/layer_style.h"

#include <QApplication>
#include <QStyleFactory>

namespace qt {

namespace {
    constexpr int kIndicator_px = 13;
    constexpr int kLabelSpacing_px = 4;
} // namespace

// QProxyStyle takes ownership of its base, so it gets a new instance made by name, not the
// application's own object.
LayerStyle::LayerStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

int LayerStyle::pixelMetric(
    PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return kIndicator_px;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return kLabelSpacing_px;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

} // namespace qt
