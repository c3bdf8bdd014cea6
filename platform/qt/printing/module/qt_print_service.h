// Printing on Qt PrintSupport: the CUPS queues that Qt finds, with the system's default one, and
// a PDF file printer; Print Setup as a Qt dialog. A CUPS queue is named in WIN.INI as
// "queue,CUPS,ipp://localhost/printers/queue" and opened by its name; the PDF printer as
// "PDF file,PDF,<file>", its port being the file it writes (~/korvalen-schedule.pdf at first).
#pragma once

#include "platform/qt/base/open_dialogs.h"

#include "platform/core/printing/print_service.h"
#include "platform/qt/printing/module/print_setup_dialog.h"
#include "platform/qt/printing/print_module_host.h"

#include <memory>

namespace qt {

class QtPrintService final : public core::PrintService {
public:
    explicit QtPrintService(PrintModuleHost host);
    ~QtPrintService() override;
    QtPrintService(const QtPrintService&) = delete;
    QtPrintService& operator=(const QtPrintService&) = delete;

    std::vector<core::Printer> printers() override;
    void show_print_setup(const core::PrintSetupRequest& request) override;
    void close_print_setup(int id) override;
    std::unique_ptr<core::PrintJob> open_job(const core::Printer& printer) override;

private:
    PrintModuleHost m_host;
    OpenDialogs m_open;
};

} // namespace qt
