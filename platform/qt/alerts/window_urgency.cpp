/*
 * Sets the urgency hint at once and leaves the window manager's states to an event filter that
 * waits for the first expose.
 */
#include "platform/qt/alerts/window_urgency.h"

#include "platform/qt/alerts/x11_attention.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace qt {

namespace {

    // Asks for attention once, when the window is first exposed, and then goes.
    class AttentionOnExpose final : public QObject {
    public:
        explicit AttentionOnExpose(QWindow& window)
            : QObject(&window)
        {
            window.installEventFilter(this);
        }

        bool eventFilter(QObject* target, QEvent* event) override
        {
            auto& window = static_cast<QWindow&>(*target);
            // Qt also sends Expose when a window stops being exposed, hence the second test.
            if (event->type() == QEvent::Expose && window.isExposed()) {
                ask_for_attention(window.winId());
                window.removeEventFilter(this);
                deleteLater();
            }
            return false;
        }
    };

} // namespace

void mark_urgent(QWidget& window)
{
    // winId() creates the native window if there is none yet, which gives windowHandle() its
    // QWindow; keep this order.
    set_urgency_hint(window.winId());
    new AttentionOnExpose(*window.windowHandle());
}

} // namespace qt
