/*
 * Feeds the text browser from memory: loadResource answers for the built-in page and the current
 * document and leaves other addresses to QTextBrowser. set_document only stores the text and marks
 * it as changed; show_document then loads it, so it does nothing until a document is set.
 */
#include "platform/qt/help/help_browser.h"

#include "platform/qt/base/layer_text.h"
#include "platform/qt/help/help_on_help.h"

#include <QFileInfo>

namespace qt {

namespace {

    const QUrl& help_on_help_url()
    {
        static const QUrl url(QStringLiteral("korvalen-help:using-help"));
        return url;
    }

} // namespace

void HelpBrowser::set_document(std::shared_ptr<const core::HelpDocument> document)
{
    if (m_document && m_document->path == document->path && m_document->html == document->html)
        return;
    m_document = std::move(document);
    m_changed = true;
}

void HelpBrowser::show_document(const QString& anchor)
{
    if (!m_document)
        return;
    QUrl url = document_url();
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    setSource(url, QTextDocument::HtmlResource);
    // The same file's new text is not loaded by setSource alone.
    if (m_changed)
        reload();
    m_changed = false;
}

void HelpBrowser::show_help_on_help()
{
    setSource(help_on_help_url(), QTextDocument::HtmlResource);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (name == help_on_help_url())
        return help_on_help_html();
    // The anchor is cut off first, because a topic's address names the same text as the bare file.
    if (m_document && name.adjusted(QUrl::RemoveFragment) == document_url())
        return layer_text(m_document->html);
    return QTextBrowser::loadResource(type, name);
}

QUrl HelpBrowser::document_url() const
{
    // Made absolute so that relative links in the page have a full address to start from.
    return QUrl::fromLocalFile(
        QFileInfo(QString::fromStdString(m_document->path)).absoluteFilePath());
}

} // namespace qt
