/*
 * Shows static text in a frame widget that draws the text itself. Creation fixes the alignment and
 * border from the record's style, while the text comes separately through show_static_text() and
 * is wrapped anew at each paint, so it follows the widget's size.
 */
#include "platform/qt/static_widget.h"

#include "platform/api/styles.h"
#include "platform/qt/layer_text.h"

#include <QFrame>
#include <QPainter>
#include <QStyle>

namespace qt {

namespace {

    Qt::Alignment alignment_of(DWORD style)
    {
        // The type is a number in the low bits, not a set of flags, so it is masked out and
        // compared whole; types not listed are drawn on the left.
        switch (style & SS_TYPEMASK) {
        case SS_CENTER:
            return Qt::AlignHCenter | Qt::AlignTop;
        case SS_RIGHT:
            return Qt::AlignRight | Qt::AlignTop;
        default:
            return Qt::AlignLeft | Qt::AlignTop;
        }
    }

    class StaticText final : public QFrame {
    public:
        StaticText(Qt::Alignment alignment, QWidget* parent)
            : QFrame(parent)
            , m_alignment(alignment)
        {
        }

        void set_text(const QString& text)
        {
            m_text = text;
            update();
        }

    protected:
        void paintEvent(QPaintEvent* event) override
        {
            // The frame goes first; contentsRect() below then keeps the text off it.
            QFrame::paintEvent(event);
            QPainter painter(this);
            int flags = static_cast<int>(m_alignment) | Qt::TextWordWrap | Qt::TextShowMnemonic;
            style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), m_text,
                QPalette::WindowText);
        }

    private:
        Qt::Alignment m_alignment;
        QString m_text;
    };

} // namespace

QWidget* create_static_widget(const core::Window& record, QWidget* parent)
{
    auto* label = new StaticText(alignment_of(record.style), parent);
    if (record.style & WS_BORDER) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}

void show_static_text(QWidget& widget, const core::Window& record)
{
    // StaticText has no Q_OBJECT, so qobject_cast could not tell it from a plain QFrame; another
    // kind of widget is left alone.
    if (auto* label = dynamic_cast<StaticText*>(&widget))
        label->set_text(layer_text(record.text));
}

} // namespace qt
