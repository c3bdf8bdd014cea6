// The test bed's printers: a list the test sets, Print Setup answered by the script, and jobs
// that print nothing but record every call with its arguments. Failures can be scripted for the
// next job, and sending a page can take virtual time, during which the script goes on.
#pragma once

#include "platform/core/printing/print_service.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace headless {

struct DrawnLine {
    int x = 0;
    int y = 0;
    std::string text;

    bool operator==(const DrawnLine&) const = default;
};

struct RecordedJob {
    core::Printer printer; // as CreateDC asked for it
    std::string document; // StartDoc's name
    std::string output; // StartDoc's output file; empty for the printer's port
    std::vector<std::string>
        calls; // "StartDoc", "StartPage", "TextOut", "EndPage", "EndDoc", "Abort"
    std::vector<DrawnLine> lines; // the TextOut calls in order
    bool printed = false; // the document was ended and would have come out of the printer
};

// What the next job does in place of succeeding.
struct PrintFaults {
    bool open_fails = false; // CreateDC returns 0
    bool start_doc_fails = false;
    int start_page_result = 1;
    int end_page_result = 1;
    int end_doc_result = 1;
};

struct ShownPrintSetup {
    core::PrintSetupRequest request;
    std::int64_t shown_at_ms = 0;
    bool open = true;
};

class RecordedPrinting final : public core::PrintService {
public:
    explicit RecordedPrinting(std::int64_t& now_ms);

    std::vector<core::Printer> printers() override { return m_printers; }
    void show_print_setup(const core::PrintSetupRequest& request) override;
    void close_print_setup(int id) override;
    std::unique_ptr<core::PrintJob> open_job(const core::Printer& printer) override;

    // Test controls.
    void set_printers(std::vector<core::Printer> printers) { m_printers = std::move(printers); }
    void fail_next_job(const PrintFaults& faults) { m_faults = faults; }
    // Sending each page moves the virtual clock on by this much.
    void set_page_send_ms(std::int64_t ms) { m_page_send_ms = ms; }
    // The user picks printer `index` of the newest open Print Setup (optionally with another
    // port, as a PDF file name), or cancels it with none.
    void answer_print_setup(std::optional<std::size_t> index, std::optional<std::string> port = {});
    std::optional<std::int64_t> newest_setup_shown_at() const;

    // Read-back.
    const std::vector<std::shared_ptr<RecordedJob>>& jobs() const { return m_jobs; }
    const std::vector<ShownPrintSetup>& setups() const { return m_setups; }

private:
    std::int64_t& m_now_ms;
    std::vector<core::Printer> m_printers;
    PrintFaults m_faults;
    std::int64_t m_page_send_ms = 0;
    std::vector<std::shared_ptr<RecordedJob>> m_jobs;
    std::vector<ShownPrintSetup> m_setups;
};

} // namespace headless
