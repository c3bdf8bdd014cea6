/*
 * Creates the Qt widget for a button record and copies the record's text, check state and default
 * look onto it. Control runs one way in each direction: a click is posted to the core by window
 * handle, and the show functions bring the record's state back to the widget. The check boxes and
 * radio buttons made here therefore don't change their own state on a click.
 */
#include "platform/qt/button_widgets.h"

#include "platform/api/styles.h"
#include "platform/core/backend/native_input.h"
#include "platform/qt/layer_text.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>

namespace qt {

namespace {

    // A click anywhere on the control asks the layer; the layer's check state comes back with a
    // Check change.
    class LayerCheckBox final : public QCheckBox {
    public:
        using QCheckBox::QCheckBox;

    protected:
        // Qt's own test accepts just the indicator and its label; here the empty space beside them
        // counts too.
        bool hitButton(const QPoint& position) const override { return rect().contains(position); }
        // Qt calls this on a click to toggle the box; left empty, it keeps the old state, and
        // clicked is still emitted.
        void nextCheckState() override { }
    };

    class LayerRadioButton final : public QRadioButton {
    public:
        explicit LayerRadioButton(QWidget* parent)
            : QRadioButton(parent)
        {
            // Qt would otherwise uncheck sibling radio buttons by itself and refuse to uncheck the
            // one that is set.
            setAutoExclusive(false);
        }

    protected:
        bool hitButton(const QPoint& position) const override { return rect().contains(position); }
        void nextCheckState() override { }
    };

    QAbstractButton* make_clickable(DWORD type, QWidget* parent)
    {
        switch (type) {
        case BS_AUTOCHECKBOX:
        case BS_CHECKBOX:
            return new LayerCheckBox(parent);
        case BS_AUTORADIOBUTTON:
        case BS_RADIOBUTTON:
            return new LayerRadioButton(parent);
        default: {
            auto* button = new QPushButton(parent);
            // Inside a QDialog, Qt would turn an auto-default button into the default one as it
            // gets the focus.
            button->setAutoDefault(false);
            return button;
        }
        }
    }

} // namespace

QWidget* create_button_widget(const core::Window& record, QWidget* parent)
{
    DWORD type = record.style & BS_TYPEMASK;
    if (type == BS_GROUPBOX) {
        auto* frame = new QGroupBox(parent);
        // The frame may lie over the controls it surrounds, so the mouse must pass through to
        // them.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        return frame;
    }
    QAbstractButton* button = make_clickable(type, parent);
    // The handle is copied because the lambda runs long after this call, when the reference to the
    // record may no longer hold.
    HWND handle = record.handle;
    QObject::connect(
        button, &QAbstractButton::clicked, button, [handle] { core::post_click(handle); });
    return button;
}

void show_button_text(QWidget& widget, const core::Window& record)
{
    QString text = layer_text(record.text);
    if (auto* frame = qobject_cast<QGroupBox*>(&widget)) {
        frame->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(text);
        // The '&' stays underlined; the dialog manager, not Qt, handles the mnemonic.
        button->setShortcut(QKeySequence());
    }
}

void show_button_check(QWidget& widget, const core::Window& record)
{
    // Push buttons are not checkable and are passed over. setChecked() emits toggled but not
    // clicked, so showing a state doesn't post another click to the core.
    if (auto* button = qobject_cast<QAbstractButton*>(&widget); button && button->isCheckable())
        button->setChecked(record.check != 0);
}

void show_default_look(QWidget& widget, const core::Window& record)
{
    // A button looks default while its record is pushed or when its type is BS_DEFPUSHBUTTON;
    // otherwise the look is taken away again.
    if (auto* button = qobject_cast<QPushButton*>(&widget))
        button->setDefault(record.pushed || (record.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
}

} // namespace qt
