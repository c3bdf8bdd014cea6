// The desktop's widget style with the check box and radio button proportions of the dialog
// templates: an indicator in proportion to the dialog font (13 pixels at the least) and a small
// gap before the label, whatever size the style itself would give them, so that labels sized in
// dialog units fit beside it. The style still draws the indicator and the label, in those places.
// A separator in a menu bar puts the items after it at the bar's right end.
#pragma once

#include <QProxyStyle>

namespace qt {

class LayerStyle final : public QProxyStyle {
public:
    LayerStyle();
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    QRect subElementRect(
        SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
        const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr, QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};

} // namespace qt
