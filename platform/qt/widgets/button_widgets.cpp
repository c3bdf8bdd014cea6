#include "platform/qt/widgets/button_widgets.h"

#include "platform/api/styles.h"
#include "platform/core/backend/native_input.h"
#include "platform/qt/base/layer_text.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace qt {

namespace {

    // A click anywhere on the control asks the layer; the layer's check state comes back with a
    // Check change. A double click is one click: Qt would take its second press as a press of
    // its own and click again, so that the box came back to where it was. A text wider than
    // its place (a title of wide characters in the program list) ends in an ellipsis rather
    // than being cut through a letter; its accessible name stays whole.
    class LayerCheckBox final : public QCheckBox {
    public:
        using QCheckBox::QCheckBox;

    protected:
        bool hitButton(const QPoint& position) const override { return rect().contains(position); }
        void nextCheckState() override { }
        void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

        void paintEvent(QPaintEvent* /*event*/) override
        {
            QStylePainter painter(this);
            QStyleOptionButton option;
            initStyleOption(&option);
            const int width
                = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).width();
            option.text = option.fontMetrics.elidedText(
                option.text, Qt::ElideRight, width, Qt::TextShowMnemonic);
            painter.drawControl(QStyle::CE_CheckBox, option);
        }
    };

    class LayerRadioButton final : public QRadioButton {
    public:
        explicit LayerRadioButton(QWidget* parent)
            : QRadioButton(parent)
        {
            setAutoExclusive(false);
        }

    protected:
        bool hitButton(const QPoint& position) const override { return rect().contains(position); }
        void nextCheckState() override { }
    };

    // Qt reports a radio button that is not auto-exclusive as a check box; the layer's radio
    // buttons leave their group to the layer, so they say what they are here. Their names come
    // from the layer (accessible_names.h).
    class AccessibleLayerRadio final : public QAccessibleWidget {
    public:
        explicit AccessibleLayerRadio(LayerRadioButton& button)
            : QAccessibleWidget(&button, QAccessible::RadioButton)
        {
        }

        QAccessible::State state() const override
        {
            QAccessible::State state = QAccessibleWidget::state();
            state.checkable = true;
            state.checked = button().isChecked();
            return state;
        }

        QStringList actionNames() const override
        {
            return QStringList { pressAction() } + QAccessibleWidget::actionNames();
        }

        void doAction(const QString& action) override
        {
            if (action == pressAction())
                button().click();
            else
                QAccessibleWidget::doAction(action);
        }

    private:
        QAbstractButton& button() const { return static_cast<QAbstractButton&>(*widget()); }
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
            button->setAutoDefault(false);
            return button;
        }
        }
    }

} // namespace

QWidget* create_button_widget(const core::Window& record, QWidget* parent)
{
    DWORD type = record.style & BS_TYPEMASK;
    if (type == BS_GROUPBOX)
        return new QGroupBox(parent);
    QAbstractButton* button = make_clickable(type, parent);
    HWND handle = record.handle;
    QObject::connect(
        button, &QAbstractButton::clicked, button, [handle] { core::post_click(handle); });
    return button;
}

QAccessibleInterface* accessible_button(const QString& class_name, QObject* object)
{
    if (class_name != QLatin1String("QRadioButton"))
        return nullptr;
    auto* radio = dynamic_cast<LayerRadioButton*>(object);
    return radio ? new AccessibleLayerRadio(*radio) : nullptr;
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
    if (auto* button = qobject_cast<QAbstractButton*>(&widget); button && button->isCheckable())
        button->setChecked(record.check != 0);
}

void show_default_look(QWidget& widget, const core::Window& record)
{
    if (auto* button = qobject_cast<QPushButton*>(&widget))
        button->setDefault(record.pushed || (record.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
}

} // namespace qt
