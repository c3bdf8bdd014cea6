#include "platform/qt/alerts/alert_key_guard.h"

#include "platform/core/dialogs/alert_box.h"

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

// X repeats a held key as a release and a press at one and the same time. Qt marks such a
// press only when it has already arrived as it reads the release, which a busy moment breaks,
// so the guard also looks back at the release it saw.
bool AlertKeyGuard::is_repeat(const QKeyEvent& key) const
{
    return key.isAutoRepeat()
        || (key.nativeScanCode() == m_released_key && key.timestamp() == m_released_at);
}

bool AlertKeyGuard::eventFilter(QObject* target, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    if (!target->isWidgetType() || static_cast<QWidget*>(target)->window() != &m_box)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (type == QEvent::KeyRelease) {
        m_released_key = key.nativeScanCode();
        m_released_at = key.timestamp();
        return false;
    }
    // A shortcut override taken here keeps the shortcut map from acting on the key.
    if (core::message_box_takes_key(m_box_id, is_repeat(key)))
        return false;
    event->accept();
    return true;
}

} // namespace qt
