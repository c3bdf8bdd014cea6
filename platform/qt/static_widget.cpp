#include "platform/qt/static_widget.h"

#include "platform/api/styles.h"

#include <QLabel>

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

    QString escaped(std::string_view text)
    {
        QString plain = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return plain.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    }

} // namespace

QString mnemonic_markup(std::string_view text)
{
    QString markup;
    std::size_t start = 0;
    for (std::size_t at = text.find('&'); at != std::string_view::npos;
         at = text.find('&', start)) {
        markup += escaped(text.substr(start, at - start));
        if (at + 1 >= text.size()) {
            start = at + 1;
            break;
        }
        if (text[at + 1] == '&')
            markup += QStringLiteral("&amp;");
        else
            markup
                += QStringLiteral("<u>") + escaped(text.substr(at + 1, 1)) + QStringLiteral("</u>");
        start = at + 2;
    }
    if (start < text.size())
        markup += escaped(text.substr(start));
    return markup;
}

QWidget* create_static_widget(const core::Window& record, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(alignment_of(record.style));
    if (record.style & WS_BORDER) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}

void show_static_text(QWidget& widget, const core::Window& record)
{
    if (auto* label = qobject_cast<QLabel*>(&widget))
        label->setText(mnemonic_markup(record.text));
}

} // namespace qt
