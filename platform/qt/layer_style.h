// The desktop's widget style with the check box and radio button proportions of the dialog
// templates: a smaller indicator gap, so that labels sized in dialog units fit beside it.
#pragma once

#include <QProxyStyle>

namespace qt {

class LayerStyle final : public QProxyStyle {
public:
    LayerStyle();
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
};

} // namespace qt
