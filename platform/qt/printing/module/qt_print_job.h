// A print job on Qt: the pages are kept as drawn and put on paper only when the document ends,
// so a job that is cancelled or fails on the way prints nothing and leaves no file behind. A
// CUPS queue gets the document in the printer's own format; the PDF printer writes it to its
// file through a temporary file beside it, replaced in one step.
#pragma once

#include "platform/core/printing/print_service.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include <memory>
#include <vector>

namespace qt {

class QtPrintJob final : public core::PrintJob {
public:
    static std::unique_ptr<QtPrintJob> for_queue(const QPrinterInfo& queue);
    static std::unique_ptr<QtPrintJob> for_pdf_file(const QString& path);

    TEXTMETRIC text_metrics() override;
    bool begin_document(const std::string& name, const std::string& output) override;
    int begin_page() override;
    bool text_out(int x, int y, const std::string& text) override;
    int end_page(const std::function<bool()>& keep_going) override;
    int end_document() override;
    void abort() override;

private:
    struct DrawnText {
        int x = 0;
        int y = 0; // the top of the text
        QString text;
    };
    using Page = std::vector<DrawnText>;

    QtPrintJob(std::unique_ptr<QPrinter> printer, QString file);
    bool can_write_file() const;
    bool render(const QString& file);

    std::unique_ptr<QPrinter> m_printer;
    QString m_queue; // empty for the PDF printer
    QString m_file; // the PDF printer's file, or StartDoc's output file
    std::vector<Page> m_pages;
    bool m_page_ended = false;
};

} // namespace qt
