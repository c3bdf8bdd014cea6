/*
 * Stores a window handle as a dynamic property on a widget and finds it again by walking up the
 * parents. Both walks test the tag before the stop condition, so a tagged top-level widget is
 * itself a result.
 */
#include "platform/qt/widgets/widget_tag.h"

#include <QMenu>
#include <QMenuBar>
#include <QVariant>
#include <QWidget>

namespace qt {

namespace {
    constexpr const char* kHandleProperty = "korvalenWindow";
} // namespace

void tag_widget(QWidget& widget, HWND window) { widget.setProperty(kHandleProperty, window); }

HWND tagged_window(const QWidget* widget)
{
    if (!widget)
        return 0;
    QVariant handle = widget->property(kHandleProperty);
    return handle.isValid() ? static_cast<HWND>(handle.toUInt()) : 0;
}

HWND layer_control_of(const QWidget* widget)
{
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        if (HWND window = tagged_window(at))
            return window;
        if (qobject_cast<const QMenuBar*>(at) || qobject_cast<const QMenu*>(at) || at->isWindow())
            return 0;
    }
    return 0;
}

HWND enclosing_layer_window(const QWidget* widget)
{
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        if (HWND window = tagged_window(at))
            return window;
        // A popup menu is a window too, so the walk must pass through it to reach its parent.
        if (at->isWindow() && !qobject_cast<const QMenu*>(at))
            return 0;
    }
    return 0;
}

} // namespace qt
