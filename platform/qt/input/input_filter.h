// The application-wide event filter that keeps Qt's own dialog keyboard handling off the layer's
// windows: dialog keys and mnemonics go to the layer, Qt shortcuts and focus chains never act,
// and a window the layer has disabled takes no input.
#pragma once

#include <QObject>

namespace qt {

class InputFilter final : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* event) override;
};

} // namespace qt
