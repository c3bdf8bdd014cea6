/*
 * Collects a document's text page by page and draws it only when the document ends. begin_document
 * resets the pages, the page calls and text_out fill them, and end_document renders them to the
 * queue or, when a file is set, to a PDF. The PDF is written under a temporary name and then
 * renamed, so a failed rendering leaves an existing file as it was.
 */
#include "platform/qt/printing/module/qt_print_job.h"

#include "platform/qt/base/layer_text.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qt {

namespace {

    // Control characters, such as a form feed that ends the page, have no glyph to draw.
    QString printable(const std::string& text)
    {
        QString shown = layer_text(text);
        shown.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
        return shown;
    }

} // namespace

QtPrintJob::QtPrintJob(std::unique_ptr<QPrinter> printer, QString file)
    : m_printer(std::move(printer))
    , m_file(std::move(file))
{
}

std::unique_ptr<QtPrintJob> QtPrintJob::for_queue(const QPrinterInfo& queue)
{
    auto printer = std::make_unique<QPrinter>(queue, QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::NativeFormat);
    std::unique_ptr<QtPrintJob> job(new QtPrintJob(std::move(printer), {}));
    // The name is kept so that begin_document can check that the queue still exists.
    job->m_queue = queue.printerName();
    return job;
}

std::unique_ptr<QtPrintJob> QtPrintJob::for_pdf_file(const QString& path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    return std::unique_ptr<QtPrintJob>(new QtPrintJob(std::move(printer), path));
}

TEXTMETRIC QtPrintJob::text_metrics()
{
    const QFont font;
    const QFontMetrics metrics(font, m_printer.get());
    TEXTMETRIC result {};
    result.tmHeight = metrics.height();
    result.tmAscent = metrics.ascent();
    result.tmDescent = metrics.descent();
    // The font's em, as the printer resolves it, is the height without the internal leading.
    const int em
        = static_cast<int>(std::lround(font.pointSizeF() * m_printer->resolution() / 72.0));
    // For a 10 point font at 1200 dpi the em is 10 * 1200 / 72, rounded to 167; a height of 196
    // then leaves 29.
    result.tmInternalLeading = std::max(0, metrics.height() - em);
    result.tmExternalLeading = metrics.leading();
    result.tmAveCharWidth = metrics.averageCharWidth();
    result.tmMaxCharWidth = metrics.maxWidth();
    result.tmWeight = font.weight() == QFont::Bold ? 700 : 400;
    result.tmItalic = font.italic() ? 1 : 0;
    result.tmUnderlined = font.underline() ? 1 : 0;
    result.tmStruckOut = font.strikeOut() ? 1 : 0;
    result.tmDigitizedAspectX = m_printer->logicalDpiX();
    result.tmDigitizedAspectY = m_printer->logicalDpiY();
    return result;
}

bool QtPrintJob::can_write_file() const
{
    const QFileInfo file(m_file);
    const QFileInfo folder(file.absolutePath());
    // The folder must be writable because the temporary file is created in it. A read-only target
    // is refused here, since the rename would replace it regardless.
    return folder.isDir() && folder.isWritable() && (!file.exists() || file.isWritable());
}

bool QtPrintJob::begin_document(const std::string& name, const std::string& output)
{
    m_printer->setDocName(layer_text(name));
    // An output name turns even a queue job into a PDF job, as render switches the format whenever
    // it gets a file.
    if (!output.empty())
        m_file = QString::fromStdString(output);
    const bool ready
        = m_file.isEmpty() ? !QPrinterInfo::printerInfo(m_queue).isNull() : can_write_file();
    // One page exists from the start, so text_out has a page to add to even before begin_page.
    m_pages.assign(1, {});
    m_page_ended = false;
    return ready;
}

int QtPrintJob::begin_page()
{
    // A page is added only after the previous one ended, so the first begin_page uses the page
    // already there and the last end_page leaves no blank sheet.
    if (m_page_ended) {
        m_pages.emplace_back();
        m_page_ended = false;
    }
    return 1;
}

bool QtPrintJob::text_out(int x, int y, const std::string& text)
{
    m_pages.back().push_back({ x, y, printable(text) });
    return true;
}

int QtPrintJob::end_page(const std::function<bool()>& keep_going)
{
    if (!keep_going())
        return SP_APPABORT;
    m_page_ended = true;
    return 1;
}

bool QtPrintJob::render(const QString& file)
{
    if (!file.isEmpty()) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(file);
    }
    QPainter painter;
    if (!painter.begin(m_printer.get()))
        return false;
    // The same default font as in text_metrics, so the text drawn matches what the program
    // measured.
    const QFont font;
    painter.setFont(font);
    // The recorded y is the top of a line, but drawText expects the baseline: y 100 with an ascent
    // of 150 draws at 250.
    const int ascent = QFontMetrics(font, m_printer.get()).ascent();
    for (std::size_t page = 0; page < m_pages.size(); ++page) {
        // The painter starts on the first page, so three pages need two newPage calls.
        if (page > 0 && !m_printer->newPage()) {
            painter.end();
            return false;
        }
        for (const DrawnText& line : m_pages[page])
            painter.drawText(QPoint(line.x, line.y + ascent), line.text);
    }
    return painter.end();
}

int QtPrintJob::end_document()
{
    if (m_file.isEmpty())
        return render({}) ? 1 : SP_ERROR;
    // Being in the target's folder keeps the rename within one file system. Each early return
    // below lets the destructor delete the file.
    QTemporaryFile partial(m_file + ".XXXXXX");
    if (!partial.open())
        return SP_OUTOFDISK;
    // QTemporaryFile gives access to the owner alone, and the finished PDF would keep that after
    // the rename.
    partial.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
        | QFileDevice::ReadOther);
    partial.close();
    if (!render(partial.fileName()))
        return SP_ERROR;
    // std::rename replaces an existing file in one step, whereas QFile::rename refuses when the
    // target exists.
    if (std::rename(QFile::encodeName(partial.fileName()).constData(),
            QFile::encodeName(m_file).constData())
        != 0)
        return SP_ERROR;
    partial.setAutoRemove(false);
    return 1;
}

// Nothing reaches the printer before end_document, so dropping the recorded pages is enough.
void QtPrintJob::abort() { m_pages.clear(); }

} // namespace qt
