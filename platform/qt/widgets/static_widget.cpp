#include "platform/qt/widgets/static_widget.h"

#include "platform/api/styles.h"
#include "platform/core/backend/native_input.h"
#include "platform/qt/base/layer_text.h"
#include "platform/qt/widgets/wheel_notches.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>

namespace qt {

namespace {

    Qt::Alignment alignment_of(DWORD style)
    {
        switch (style & SS_TYPEMASK) {
        case SS_CENTER:
            return Qt::AlignHCenter | Qt::AlignTop;
        case SS_RIGHT:
            return Qt::AlignRight | Qt::AlignTop;
        default:
            return Qt::AlignLeft | Qt::AlignTop;
        }
    }

    // A QLabel, so that the accessibility tree reports a label (of its buddy, when it has one);
    // it paints its text in the classic way itself. A mnemonic's shortcut never reaches Qt: the
    // input filter gives Alt+letter to the dialog manager.
    class StaticText final : public QLabel {
    public:
        StaticText(HWND handle, Qt::Alignment alignment, QWidget* parent)
            : QLabel(parent)
            , m_handle(handle)
            , m_alignment(alignment)
        {
        }

    protected:
        void paintEvent(QPaintEvent* event) override
        {
            // The frame only: QLabel would paint the text its own way.
            QFrame::paintEvent(event); // NOLINT(bugprone-parent-virtual-call)
            QPainter painter(this);
            int flags = static_cast<int>(m_alignment) | Qt::TextWordWrap | Qt::TextShowMnemonic;
            style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(),
                QPalette::WindowText);
            // A static that takes the focus shows it, as the dialog manager's controls do.
            if (hasFocus()) {
                QStyleOptionFocusRect focus;
                focus.initFrom(this);
                focus.rect = contentsRect().adjusted(1, 1, -1, -1);
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
            }
        }

        void focusInEvent(QFocusEvent* event) override
        {
            QLabel::focusInEvent(event);
            update();
        }

        void focusOutEvent(QFocusEvent* event) override
        {
            QLabel::focusOutEvent(event);
            update();
        }

        void wheelEvent(QWheelEvent* event) override
        {
            if (int notches = m_wheel.add(*event))
                core::post_wheel(m_handle, event->position().toPoint().x(), notches);
            event->accept();
        }

    private:
        HWND m_handle;
        Qt::Alignment m_alignment;
        WheelNotches m_wheel;
    };

} // namespace

QWidget* create_static_widget(const core::Window& record, QWidget* parent)
{
    auto* label = new StaticText(record.handle, alignment_of(record.style), parent);
    label->setTextFormat(Qt::PlainText);
    if (record.style & WS_BORDER) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}

void show_static_text(QWidget& widget, const core::Window& record)
{
    if (auto* label = dynamic_cast<StaticText*>(&widget))
        label->setText(layer_text(record.text));
}

} // namespace qt
