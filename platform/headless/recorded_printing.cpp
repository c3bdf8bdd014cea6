/*
 * Stands in for a printer: setup dialogs and jobs become records that a test reads back, and
 * results come from preset faults. Opening a job takes the pending faults and creates a record
 * shared between the job and the list of jobs. The job writes its calls into that record and moves
 * the bed's clock while a page is sent. Setup dialogs stay listed after they close, and an answer
 * goes to the newest one still open.
 */
#include "platform/headless/recorded_printing.h"

#include <stdexcept>

namespace headless {

namespace {

    // Fixed metrics of the test bed's printer font, in device units.
    TEXTMETRIC recorded_metrics()
    {
        TEXTMETRIC metrics {};
        metrics.tmHeight = 50;
        metrics.tmAscent = 40;
        metrics.tmDescent = 10;
        metrics.tmInternalLeading = 8;
        metrics.tmExternalLeading = 5;
        metrics.tmAveCharWidth = 20;
        metrics.tmMaxCharWidth = 40;
        metrics.tmWeight = 400;
        metrics.tmDigitizedAspectX = 300;
        metrics.tmDigitizedAspectY = 300;
        return metrics;
    }

    // Holds its own copy of the faults, so later changes to them do not reach a running job. The
    // clock is a reference to the bed's own and must outlive the job.
    class RecordingJob final : public core::PrintJob {
    public:
        RecordingJob(std::shared_ptr<RecordedJob> record, const PrintFaults& faults,
            std::int64_t& now_ms, std::int64_t page_send_ms)
            : m_record(std::move(record))
            , m_faults(faults)
            , m_now_ms(now_ms)
            , m_page_send_ms(page_send_ms)
        {
        }

        TEXTMETRIC text_metrics() override { return recorded_metrics(); }

        bool begin_document(const std::string& name, const std::string& output) override
        {
            // The call is recorded before the result is decided, so a StartDoc that fails still
            // shows in the list.
            m_record->calls.push_back("StartDoc");
            m_record->document = name;
            m_record->output = output;
            return !m_faults.start_doc_fails;
        }

        int begin_page() override
        {
            m_record->calls.push_back("StartPage");
            return m_faults.start_page_result;
        }

        bool text_out(int x, int y, const std::string& text) override
        {
            m_record->calls.push_back("TextOut");
            m_record->lines.push_back({ x, y, text });
            return true;
        }

        // The abort procedure is asked before and after the page's send time has passed, so the
        // script's steps that fall within it run while the page is sent.
        int end_page(const std::function<bool()>& keep_going) override
        {
            m_record->calls.push_back("EndPage");
            if (!keep_going())
                return SP_APPABORT;
            // With the clock at 1000 and a send time of 500, the first question is asked at 1000
            // and the second at 1500. A refusal at the first question leaves the clock where it
            // was.
            m_now_ms += m_page_send_ms;
            if (!keep_going())
                return SP_APPABORT;
            return m_faults.end_page_result;
        }

        int end_document() override
        {
            m_record->calls.push_back("EndDoc");
            // Only a positive result counts as printed, so a scripted failure of EndDoc leaves
            // this false.
            m_record->printed = m_faults.end_doc_result > 0;
            return m_faults.end_doc_result;
        }

        void abort() override { m_record->calls.push_back("Abort"); }

    private:
        std::shared_ptr<RecordedJob> m_record;
        PrintFaults m_faults;
        std::int64_t& m_now_ms;
        std::int64_t m_page_send_ms;
    };

} // namespace

RecordedPrinting::RecordedPrinting(std::int64_t& now_ms)
    : m_now_ms(now_ms)
{
}

void RecordedPrinting::show_print_setup(const core::PrintSetupRequest& request)
{
    m_setups.push_back({ request, m_now_ms, true });
}

void RecordedPrinting::close_print_setup(int id)
{
    for (ShownPrintSetup& setup : m_setups) {
        if (setup.request.id == id)
            setup.open = false;
    }
}

std::optional<std::int64_t> RecordedPrinting::newest_setup_shown_at() const
{
    // Dialogs are appended as they are shown, so searching from the back finds the newest open one
    // first.
    for (auto setup = m_setups.rbegin(); setup != m_setups.rend(); ++setup) {
        if (setup->open)
            return setup->shown_at_ms;
    }
    return std::nullopt;
}

void RecordedPrinting::answer_print_setup(
    std::optional<std::size_t> index, std::optional<std::string> port)
{
    for (auto setup = m_setups.rbegin(); setup != m_setups.rend(); ++setup) {
        if (!setup->open)
            continue;
        // Marked closed before the core hears the answer, so a dialog shown in response is the
        // newest open one. The iterator is not used after that call, since a new entry could
        // invalidate it.
        setup->open = false;
        if (!index) {
            core::print_setup_answered(setup->request.id, std::nullopt);
            return;
        }
        // The index counts in the list that came with this request, not in m_printers; at() throws
        // when it is out of range.
        core::Printer chosen = setup->request.printers.at(*index);
        if (port)
            chosen.port = *port;
        core::print_setup_answered(setup->request.id, chosen);
        return;
    }
    throw std::logic_error("no Print Setup dialog is open to answer");
}

std::unique_ptr<core::PrintJob> RecordedPrinting::open_job(const core::Printer& printer)
{
    // Taken and cleared before the open can fail, so the faults apply to one attempt only.
    const PrintFaults faults = m_faults;
    m_faults = {};
    if (faults.open_fails)
        return nullptr;
    // Shared ownership keeps the record readable after the job object is gone. A job that fails to
    // open gets no record.
    auto record = std::make_shared<RecordedJob>();
    record->printer = printer;
    m_jobs.push_back(record);
    return std::make_unique<RecordingJob>(record, faults, m_now_ms, m_page_send_ms);
}

} // namespace headless
