#include "platform/qt/alert_key_guard.h"

#include "platform/core/alert_box.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace qt {

AlertKeyGuard::AlertKeyGuard(QWidget& box, int box_id)
    : QObject(&box)
    , m_box(box)
    , m_box_id(box_id)
{
    // The focused button sees a key before the box does, and a mnemonic goes to its button as
    // a shortcut: only an application-wide filter sees all of them first.
    QCoreApplication::instance()->installEventFilter(this);
}

bool AlertKeyGuard::eventFilter(QObject* target, QEvent* event)
{
    // A shortcut override taken here keeps the shortcut map from acting on the key.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    if (!target->isWidgetType() || static_cast<QWidget*>(target)->window() != &m_box)
        return false;
    if (core::message_box_takes_key(m_box_id, static_cast<QKeyEvent*>(event)->isAutoRepeat()))
        return false;
    event->accept();
    return true;
}

} // namespace qt
