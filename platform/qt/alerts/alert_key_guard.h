// Keeps keys from answering an alert box too soon: while the core says the box takes no key
// (in its first second, or a held key's repeats), every key press and shortcut meant for the
// box or its buttons is dropped. Mouse clicks are left alone.
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace qt {

class AlertKeyGuard final : public QObject {
public:
    // Lives as a child of the box; box_id is the core's number for it.
    AlertKeyGuard(QWidget& box, int box_id);
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    bool is_repeat(const QKeyEvent& key) const;

    QWidget& m_box;
    int m_box_id;
    quint32 m_released_key = 0; // native scan code and time of the last key let go
    quint64 m_released_at = 0;
};

} // namespace qt
