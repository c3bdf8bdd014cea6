#include "platform/qt/widgets/edit_widget.h"

#include "platform/api/styles.h"
#include "platform/core/backend/native_input.h"
#include "platform/qt/base/layer_text.h"
#include "platform/qt/widgets/edit_byte_limit.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <cstddef>

namespace qt {

namespace {

    // QLineEdit's fixed gap between its contents rectangle and the text.
    constexpr int kLineEditHorizontalMargin = 2;

    class LayerEdit final : public QLineEdit {
    public:
        using QLineEdit::QLineEdit;

        void set_limit(EditLimit limit) { m_limit = limit; }

        // Text the program set; the user's next change is measured against it. Text that the
        // user has not changed is never read back from the widget, so Latin-1 bytes stay as
        // they are.
        void show_layer_text(const QString& text)
        {
            if (this->text() != text)
                setText(text);
            m_before = text;
        }

        // Keeps the user's change within the limit; returns the text kept.
        QString fit_user_change(const QString& changed)
        {
            const FittedEdit fitted
                = fit_edit_to_limit(m_before, changed, cursorPosition(), m_limit);
            if (fitted.text != changed) {
                setText(fitted.text);
                setCursorPosition(static_cast<int>(fitted.cursor));
            }
            m_before = fitted.text;
            return fitted.text;
        }

        // Width in pixels that text may take before the box would have to scroll.
        int text_room_px() const
        {
            QStyleOptionFrame option;
            initStyleOption(&option);
            QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
            contents = contents.marginsRemoved(textMargins());
            int cursor_px = style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this);
            return contents.width() - 2 * kLineEditHorizontalMargin - cursor_px;
        }

    private:
        EditLimit m_limit;
        QString m_before;
    };

    class FitsBoxValidator final : public QValidator {
    public:
        explicit FitsBoxValidator(LayerEdit& edit)
            : QValidator(&edit)
            , m_edit(edit)
        {
        }

        State validate(QString& input, int&) const override
        {
            return m_edit.fontMetrics().horizontalAdvance(input) <= m_edit.text_room_px()
                ? Acceptable
                : Invalid;
        }

    private:
        LayerEdit& m_edit;
    };

    Qt::Alignment alignment_of(DWORD style)
    {
        if (style & ES_CENTER)
            return Qt::AlignHCenter | Qt::AlignVCenter;
        if (style & ES_RIGHT)
            return Qt::AlignRight | Qt::AlignVCenter;
        return Qt::AlignLeft | Qt::AlignVCenter;
    }

} // namespace

QWidget* create_edit_widget(const core::Window& record, QWidget* parent)
{
    auto* edit = new LayerEdit(parent);
    edit->setFrame((record.style & WS_BORDER) != 0);
    edit->setAlignment(alignment_of(record.style));
    if (!(record.style & ES_AUTOHSCROLL))
        edit->setValidator(new FitsBoxValidator(*edit));
    // ES_UPPERCASE is left out on purpose: file names are case-sensitive here, so the text
    // stays as typed.
    HWND handle = record.handle;
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, handle](const QString& text) {
        core::native_text_changed(handle, edit->fit_user_change(text).toStdString());
    });
    return edit;
}

void show_edit_text(QWidget& widget, const core::Window& record)
{
    if (auto* edit = dynamic_cast<LayerEdit*>(&widget))
        edit->show_layer_text(layer_text(record.text));
}

void show_edit_limit(QWidget& widget, const core::Window& record)
{
    if (auto* edit = dynamic_cast<LayerEdit*>(&widget))
        edit->set_limit(record.textLimitCharacters > 0
                ? EditLimit { record.textLimitCharacters, true }
                : EditLimit { record.textLimitBytes, false });
}

void select_edit_text(QWidget& widget)
{
    if (auto* edit = qobject_cast<QLineEdit*>(&widget))
        edit->selectAll();
}

} // namespace qt
