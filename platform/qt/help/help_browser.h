// The text browser of the help window. It shows the help file as the layer read and indexed it,
// so the text and the keyword search always agree, and the viewer's own page on using help.
#pragma once

#include "platform/core/help/help_document.h"

#include <QTextBrowser>

#include <memory>

namespace qt {

class HelpBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // A help file read again shows its new text at the next page shown.
    void set_document(std::shared_ptr<const core::HelpDocument> document);
    // The help file; with an anchor, the topic there.
    void show_document(const QString& anchor = {});
    void show_help_on_help();

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QUrl document_url() const;

    std::shared_ptr<const core::HelpDocument> m_document;
    bool m_changed = false;
};

} // namespace qt
