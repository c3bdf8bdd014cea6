// Keeps keys from answering an alert box too soon: while the core says the box takes no key
// (in its first second, or a held key's repeats), every key press and shortcut meant for the
// box or its buttons is dropped. Mouse clicks are left alone.
#pragma once

#include <QObject>

class QWidget;

namespace qt {

class AlertKeyGuard final : public QObject {
public:
    // Lives as a child of the box; box_id is the core's number for it.
    AlertKeyGuard(QWidget& box, int box_id);
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    QWidget& m_box;
    int m_box_id;
};

} // namespace qt
