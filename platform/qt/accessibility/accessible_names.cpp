/*
 * Carries names from the core's records over to the Qt widgets of one dialog.
 * show_accessible_names walks the dialog's children, and widget_of turns each handle into its
 * widget; a control without a widget is skipped, and an unknown dialog changes nothing.
 */
#include "platform/qt/accessibility/accessible_names.h"

#include "platform/core/accessibility/accessibility.h"
#include "platform/core/windows/registry.h"
#include "platform/qt/base/layer_text.h"
#include "platform/qt/widgets/arrow_pair.h"

#include <QLabel>
#include <QWidget>

namespace qt {

namespace {

    void show_name(QWidget& widget, const QString& name)
    {
        // Setting a name tells a listening screen reader, so only a changed one is set.
        if (widget.accessibleName() != name)
            widget.setAccessibleName(name);
    }

    void show_control(HWND control, QWidget& widget, const std::function<QWidget*(HWND)>& widget_of)
    {
        show_name(widget, layer_text(core::accessible_name(control)));
        if (auto* pair = dynamic_cast<ArrowPair*>(&widget)) {
            pair->set_arrow_names(layer_text(core::arrow_name(control, true)),
                layer_text(core::arrow_name(control, false)));
        }
        // The label is looked up through widget_of as well, which may give null or a widget that
        // is no QLabel; qobject_cast turns both into null. A buddy that is already right is not
        // set again.
        if (HWND label = core::label_of(control)) {
            if (auto* label_widget = qobject_cast<QLabel*>(widget_of(label));
                label_widget && label_widget->buddy() != &widget)
                label_widget->setBuddy(&widget);
        }
    }

} // namespace

void show_accessible_names(HWND dialog, const std::function<QWidget*(HWND)>& widget_of)
{
    const core::Window* record = core::find_window(dialog);
    if (!record)
        return;
    for (HWND control : record->children) {
        if (QWidget* widget = widget_of(control))
            show_control(control, *widget, widget_of);
    }
}

} // namespace qt
