// Printer device contexts. The layer keeps each DC's job state and calls the program's abort
// procedure while the job is spooled; the back end's job draws the pages and prints them.
#include "platform/api/gdi.h"
#include "platform/core/printing/print_service.h"
#include "platform/core/windows/layer_state.h"

#include <map>
#include <memory>
#include <string>

using namespace core;

namespace {

// Job ids are positive 16-bit numbers, as StartDoc returns them.
constexpr int kLastPrintJobId = 0x7FFF;

PrinterDc* find_dc(HDC dc)
{
    auto found = layer().printerDcs.find(dc);
    return found == layer().printerDcs.end() ? nullptr : &found->second;
}

PrinterDc* open_document(HDC dc)
{
    PrinterDc* printer = find_dc(dc);
    return printer && printer->document == PrinterDocument::Open ? printer : nullptr;
}

HDC free_handle()
{
    const auto& dcs = layer().printerDcs;
    HDC& last = layer().lastPrinterDc;
    if (dcs.size() > kLastPrinterDc - kFirstPrinterDc)
        return 0;
    do {
        last = last == kLastPrinterDc ? kFirstPrinterDc : static_cast<HDC>(last + 1);
    } while (dcs.contains(last));
    return last;
}

void end_job(PrinterDc& printer)
{
    printer.job->abort();
    printer.document = PrinterDocument::Ended;
}

// The abort procedure runs program code that may call back into the layer; DeleteDC refuses
// this DC meanwhile, so the job outlives its own call.
class BusyGuard {
public:
    explicit BusyGuard(PrinterDc& printer)
        : m_printer(printer)
    {
        m_printer.busy = true;
    }
    ~BusyGuard() { m_printer.busy = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    PrinterDc& m_printer;
};

bool go_on(HDC dc, const PrinterDc& printer)
{
    return !printer.abort_proc || printer.abort_proc(dc, 0) != 0;
}

} // namespace

HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR port, const void* /*initData*/)
{
    PrintService* service = print_service();
    if (!service || !device)
        return 0;
    const HDC handle = free_handle();
    if (!handle)
        return 0;
    std::unique_ptr<PrintJob> job
        = service->open_job({ device, driver ? driver : "", port ? port : "" });
    if (!job)
        return 0;
    layer().printerDcs[handle].job = std::move(job);
    return handle;
}

BOOL DeleteDC(HDC dc)
{
    PrinterDc* printer = find_dc(dc);
    if (!printer || printer->busy)
        return FALSE;
    if (printer->document == PrinterDocument::Open)
        printer->job->abort();
    layer().printerDcs.erase(dc);
    return TRUE;
}

int SetAbortProc(HDC dc, ABORTPROC abortProc)
{
    PrinterDc* printer = find_dc(dc);
    if (!printer)
        return SP_ERROR;
    printer->abort_proc = abortProc;
    return 1;
}

int StartDoc(HDC dc, const DOCINFO* docInfo)
{
    PrinterDc* printer = find_dc(dc);
    if (!printer || !docInfo || printer->document == PrinterDocument::Open)
        return SP_ERROR;
    const std::string name = docInfo->lpszDocName ? docInfo->lpszDocName : "";
    const std::string output = docInfo->lpszOutput ? docInfo->lpszOutput : "";
    if (!printer->job->begin_document(name, output))
        return SP_ERROR;
    printer->document = PrinterDocument::Open;
    int& last = layer().lastPrintJobId;
    last = last == kLastPrintJobId ? 1 : last + 1;
    return last;
}

// A page that could not be started leaves the document open: what is drawn still goes onto the
// page that EndPage sends.
int StartPage(HDC dc)
{
    PrinterDc* printer = open_document(dc);
    return printer ? printer->job->begin_page() : SP_ERROR;
}

int EndPage(HDC dc)
{
    PrinterDc* printer = open_document(dc);
    if (!printer)
        return SP_ERROR;
    int result = 0;
    {
        BusyGuard busy(*printer);
        result = printer->job->end_page([dc, printer] { return go_on(dc, *printer); });
    }
    if (result < 0)
        end_job(*printer);
    return result;
}

int EndDoc(HDC dc)
{
    PrinterDc* printer = find_dc(dc);
    if (!printer)
        return SP_ERROR;
    if (printer->document == PrinterDocument::Ended)
        return 0;
    if (printer->document != PrinterDocument::Open)
        return SP_ERROR;
    const int result = printer->job->end_document();
    if (result < 0)
        end_job(*printer);
    else
        printer->document = PrinterDocument::None;
    return result;
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics)
{
    PrinterDc* printer = find_dc(dc);
    if (!printer || !metrics)
        return FALSE;
    *metrics = printer->job->text_metrics();
    return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length)
{
    PrinterDc* printer = open_document(dc);
    if (!printer || !text || length < 0)
        return FALSE;
    const bool drawn = printer->job->text_out(x, y, std::string(text, std::size_t(length)));
    bool going_on = true;
    {
        BusyGuard busy(*printer);
        going_on = go_on(dc, *printer);
    }
    if (!going_on)
        end_job(*printer);
    return drawn ? TRUE : FALSE;
}
