/*
 * Looks at each input event before its widget does and decides whether it is swallowed, posted to
 * the layer or let through. Input to a disabled window is consumed first, and events outside a
 * layer control then pass untouched. Keys take two steps: the ShortcutOverride is accepted, which
 * makes Qt send an ordinary KeyPress, and that press does the posting.
 */
#include "platform/qt/input/input_filter.h"

#include "platform/api/styles.h"
#include "platform/core/backend/native_input.h"
#include "platform/core/windows/registry.h"
#include "platform/qt/input/control_arrow_keys.h"
#include "platform/qt/input/dialog_keys.h"
#include "platform/qt/widgets/widget_tag.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace qt {

namespace {

    // A window takes no input while it or one of its parents is disabled.
    bool input_blocked(const QWidget& widget)
    {
        // The walk goes from the nearest layer window up through the parents, so a control is
        // blocked by a disabled dialog around it even while its own record is enabled.
        for (const core::Window* record = core::find_window(enclosing_layer_window(&widget));
             record; record = core::find_window(record->parent)) {
            if (!record->enabled)
                return true;
        }
        return false;
    }

    // Types left out, such as painting and focus changes, reach even a disabled window.
    bool is_input(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }

    // A click into an edit, a list box or a static that is a tab stop gives it the focus
    // through the layer; buttons do so with their click.
    void take_focus_on_click(HWND control)
    {
        const core::Window* record = core::find_window(control);
        if (!record)
            return;
        const bool focusable_static
            = record->kind == core::WindowKind::Static && (record->style & WS_TABSTOP);
        if (record->kind == core::WindowKind::Edit || record->kind == core::WindowKind::ListBox
            || focusable_static)
            core::post_focus(control);
    }

    // Key events propagate from the focus widget to its parents; only the first one counts.
    bool first_receiver(const QWidget& widget)
    {
        QWidget* focus = QApplication::focusWidget();
        // Without this test one press could be posted again for each parent it climbs to. With no
        // focus widget, the window itself counts as the receiver.
        return focus ? focus == &widget : widget.isWindow();
    }

} // namespace

bool InputFilter::eventFilter(QObject* target, QEvent* event)
{
    if (!target->isWidgetType() || !is_input(event->type()))
        return false;
    auto& widget = static_cast<QWidget&>(*target);
    if (input_blocked(widget)) {
        // Accepting the event keeps Qt from offering it to the parent widget next.
        event->accept();
        return true;
    }
    HWND control = layer_control_of(&widget);
    if (!control)
        return false;
    switch (event->type()) {
    case QEvent::Shortcut:
        return true;
    case QEvent::ShortcutOverride:
        if (first_receiver(widget)
            && (is_control_arrow_key(static_cast<QKeyEvent&>(*event))
                || is_dialog_key(control, widget, static_cast<QKeyEvent&>(*event)))) {
            // Nothing is posted yet; the KeyPress that follows does it, and posting here as well
            // would double the key.
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        // Ctrl+arrow needs its own branch, since the dialog key classification turns down Ctrl
        // combinations that are not menu shortcuts.
        if (first_receiver(widget) && is_control_arrow_key(static_cast<QKeyEvent&>(*event))) {
            post_control_arrow_key(static_cast<QKeyEvent&>(*event));
            return true;
        }
        return first_receiver(widget)
            && post_dialog_key(control, widget, static_cast<QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent&>(*event).button() == Qt::LeftButton)
            take_focus_on_click(control);
        // The click goes on to the widget, which still has to act on it.
        return false;
    default:
        return false;
    }
}

} // namespace qt
