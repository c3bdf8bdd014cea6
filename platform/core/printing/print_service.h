// What the layer needs of a back end to print. The layer keeps the device contexts, the job's
// states and the abort procedure; a back end lists its printers, shows Print Setup without
// blocking, and puts a job's pages on paper or into a file.
#pragma once

#include "platform/api/gdi.h"
#include "platform/api/types.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {

// A printer as the [windows] device value of WIN.INI names it: "device,driver,port".
struct Printer {
    std::string device;
    std::string driver; // "CUPS" for a CUPS queue, "PDF" for the PDF file printer
    std::string port; // a CUPS queue's URI; the PDF printer's output file
    bool is_default = false;

    bool operator==(const Printer&) const = default;
};

// One document on one printer, from CreateDC to DeleteDC. The layer calls it in order only:
// begin_document, then pages (begin_page, text_out..., end_page), then end_document; abort at
// any point after begin_document drops the document so that nothing of it is printed.
class PrintJob {
public:
    virtual ~PrintJob() = default;

    // The metrics of the printer's default font, in device units.
    virtual TEXTMETRIC text_metrics() = 0;
    // output: a file to print to in place of the printer, or empty. False when the printer
    // cannot take a document.
    virtual bool begin_document(const std::string& name, const std::string& output) = 0;
    // Each returns a positive value or an SP_ code.
    virtual int begin_page() = 0;
    // y is the top of the text.
    virtual bool text_out(int x, int y, const std::string& text) = 0;
    // Sends the page, calling keep_going while it does; when that returns false the job stops
    // at once and returns SP_APPABORT.
    virtual int end_page(const std::function<bool()>& keep_going) = 0;
    virtual int end_document() = 0;
    virtual void abort() = 0;
};

struct PrintSetupRequest {
    int id = 0; // the core's number for this dialog; answer with print_setup_answered
    HWND owner = 0;
    std::vector<Printer> printers; // is_default marks the one WIN.INI names
};

class PrintService {
public:
    virtual ~PrintService() = default;

    // Every printer the user can choose; is_default marks the system's default printer.
    virtual std::vector<Printer> printers() = 0;
    // Shows Print Setup, application-modal, without blocking.
    virtual void show_print_setup(const PrintSetupRequest& request) = 0;
    // The dialog's loop has ended (answered or the program is quitting): take it down.
    virtual void close_print_setup(int id) = 0;
    // Null when the printer cannot be opened.
    virtual std::unique_ptr<PrintJob> open_job(const Printer& printer) = 0;
};

// The user closed Print Setup: with the printer chosen (its port possibly changed, as the PDF
// printer's file), or with none on Cancel. Only records the answer and wakes the loop.
void print_setup_answered(int id, std::optional<Printer> choice);

// The back end's print service, or null.
PrintService* print_service();

} // namespace core
