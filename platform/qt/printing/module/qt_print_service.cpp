/*
 * Lists the printers from Qt's current queues plus one PDF entry, and turns a listed entry back
 * into a print job. The driver field alone decides how an entry is opened: as a file or as a
 * queue. Print Setup goes through the open dialogs, where the request's id is the key that later
 * closes it.
 */
#include "platform/qt/printing/module/qt_print_service.h"

#include "platform/qt/base/owner_window.h"
#include "platform/qt/printing/module/qt_print_job.h"

#include <QDir>
#include <QPrinterInfo>

namespace qt {

namespace {

    const char* const kCupsDriver = "CUPS";
    const char* const kPdfDevice = "PDF file";
    const char* const kPdfDriver = "PDF";

    std::string queue_uri(const QString& queue)
    {
        return "ipp://localhost/printers/" + queue.toStdString();
    }

    core::Printer pdf_printer()
    {
        return { kPdfDevice, kPdfDriver,
            QDir(QDir::homePath()).filePath("korvalen-schedule.pdf").toStdString(), false };
    }

} // namespace

QtPrintService::QtPrintService(PrintModuleHost host)
    : m_host(std::move(host))
{
}

QtPrintService::~QtPrintService() = default;

std::vector<core::Printer> QtPrintService::printers()
{
    std::vector<core::Printer> printers;
    const QString default_queue = QPrinterInfo::defaultPrinterName();
    for (const QString& queue : QPrinterInfo::availablePrinterNames())
        printers.push_back(
            { queue.toStdString(), kCupsDriver, queue_uri(queue), queue == default_queue });
    // Added after the queues and never as the default, so the list has an entry even when Qt finds
    // no queue.
    printers.push_back(pdf_printer());
    return printers;
}

void QtPrintService::show_print_setup(const core::PrintSetupRequest& request)
{
    QWidget* owner_window = m_host.native_window_of(request.owner);
    auto* dialog = new PrintSetupDialog(
        request, m_host.print_setup_answered, parent_for_dialog(owner_window));
    m_open.show(request.id, dialog, owner_window);
}

void QtPrintService::close_print_setup(int id) { m_open.close(id); }

std::unique_ptr<core::PrintJob> QtPrintService::open_job(const core::Printer& printer)
{
    if (printer.driver == kPdfDriver) {
        if (printer.port.empty())
            return nullptr;
        return QtPrintJob::for_pdf_file(QString::fromStdString(printer.port));
    }
    const QPrinterInfo queue = QPrinterInfo::printerInfo(QString::fromStdString(printer.device));
    // A stored name may belong to a queue that has since gone, so the caller must expect null.
    if (queue.isNull())
        return nullptr;
    return QtPrintJob::for_queue(queue);
}

} // namespace qt
