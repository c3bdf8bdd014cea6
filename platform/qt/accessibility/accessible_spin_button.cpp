/*
 * Presents a QLabel to assistive tools as a spin box whose value is read from the core's window
 * record at each call, so no copy of it can go stale. Qt calls accessible_spin_button as a
 * factory, and a null answer leaves the object to other factories or to Qt's own default. In the
 * other direction, announce_value sends the record's text to listeners, so the record must hold
 * the new text before the call.
 */
#include "platform/qt/accessibility/accessible_spin_button.h"

#include "platform/api/resources.h"
#include "platform/core/windows/registry.h"
#include "platform/qt/base/layer_text.h"
#include "platform/qt/widgets/widget_tag.h"

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QLabel>

namespace qt {

namespace {

    // The one test of what counts as a spin button, shared by the factory, the queries and the
    // announcement. It runs anew each time, so once the window has left the registry the value and
    // the shortcut simply come back empty.
    const core::Window* spin_button_record(const QWidget* widget)
    {
        const core::Window* record = core::find_window(tagged_window(widget));
        if (!record || record->kind != core::WindowKind::Static || !record->accessible
            || record->accessible->role != AccessibleRole::SpinButton)
            return nullptr;
        return record;
    }

    class AccessibleSpinButton final : public QAccessibleWidget,
                                       public QAccessibleValueInterface,
                                       public QAccessibleTextInterface {
    public:
        explicit AccessibleSpinButton(QWidget& widget)
            : QAccessibleWidget(&widget, QAccessible::SpinBox)
        {
        }

        // Each interface is a separate base class at its own place in the object. The void pointer
        // must be made from exactly the base asked for, or the caller would use the wrong part of
        // the object.
        void* interface_cast(QAccessible::InterfaceType type) override
        {
            if (type == QAccessible::ValueInterface)
                return static_cast<QAccessibleValueInterface*>(this);
            if (type == QAccessible::TextInterface)
                return static_cast<QAccessibleTextInterface*>(this);
            return QAccessibleWidget::interface_cast(type);
        }

        QAccessible::State state() const override
        {
            QAccessible::State state = QAccessibleWidget::state();
            // Set whatever focus policy the label has.
            state.focusable = true;
            state.focused = widget()->hasFocus();
            return state;
        }

        QString text(QAccessible::Text kind) const override
        {
            switch (kind) {
            case QAccessible::Value:
                return value();
            case QAccessible::Accelerator:
                return accelerator();
            default:
                return QAccessibleWidget::text(kind);
            }
        }

        // The value as a number would be the minute of the day, which no one reads; the text is
        // what a screen reader speaks, as for the desktop's own time edits.
        QVariant currentValue() const override { return value(); }
        // A value set from the desktop is dropped, and the empty variants below report no range
        // and no step.
        void setCurrentValue(const QVariant&) override { }
        QVariant maximumValue() const override { return {}; }
        QVariant minimumValue() const override { return {}; }
        QVariant minimumStepSize() const override { return {}; }

        // The text interface, read-only: the value and no selection.
        void selection(int, int* start, int* end) const override { *start = *end = 0; }
        int selectionCount() const override { return 0; }
        void addSelection(int, int) override { }
        void removeSelection(int) override { }
        void setSelection(int, int, int) override { }
        int cursorPosition() const override { return 0; }
        void setCursorPosition(int) override { }
        // The character at end is not included: 0 to 4 of "7:15 AM" gives "7:15". A negative end
        // reads to the end of the text, which mid takes as -1.
        QString text(int start, int end) const override
        {
            return value().mid(start, end < 0 ? -1 : end - start);
        }
        int characterCount() const override { return static_cast<int>(value().size()); }
        QRect characterRect(int) const override { return {}; }
        // -1 stands for no character at that point, in keeping with the empty rectangles above.
        int offsetAtPoint(const QPoint&) const override { return -1; }
        void scrollToSubstring(int, int) override { }
        // The whole text is one run without attributes, so "7:15 AM" gives the range 0 to 7.
        QString attributes(int, int* start, int* end) const override
        {
            *start = 0;
            *end = characterCount();
            return {};
        }

    private:
        QString value() const
        {
            const core::Window* record = spin_button_record(widget());
            return record ? layer_text(record->valueText) : QString();
        }

        QString accelerator() const
        {
            const core::Window* record = spin_button_record(widget());
            if (!record || !record->accessible->mnemonic)
                return {};
            // The cast relies on Qt::Key having the upper-case character's code for Latin letters:
            // 0x54 with ALT is Alt+T.
            return QKeySequence(Qt::ALT | static_cast<Qt::Key>(record->accessible->mnemonic))
                .toString(QKeySequence::NativeText);
        }
    };

} // namespace

QAccessibleInterface* accessible_spin_button(const QString& class_name, QObject* object)
{
    // Qt asks with the object's own class name first and then with those of its base classes, so a
    // subclass of QLabel gets here too.
    if (class_name != QLatin1String("QLabel"))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    // The new object passes to Qt, which keeps it and deletes it.
    return widget && spin_button_record(widget) ? new AccessibleSpinButton(*widget) : nullptr;
}

void announce_value(QWidget& widget)
{
    const core::Window* record = spin_button_record(&widget);
    if (!record)
        return;
    QAccessibleValueChangeEvent event(&widget, layer_text(record->valueText));
    QAccessible::updateAccessibility(&event);
}

} // namespace qt
