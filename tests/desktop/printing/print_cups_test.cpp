// The real program prints its report to a CUPS queue whose back end keeps each PDF job as a file
// in a folder; the page is read back with pdftotext. The scheduler is a private one that
// test.sh starts with scripts/start-private-cups.sh and names in CUPS_SERVER, the folder in
// KORVALEN_CUPS_PDF_DIR; the system's scheduler is never asked.
#include "tests/desktop/support/program_fixture.h"
#include "tests/desktop/support/schedule_report.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace desktop;
using namespace std::chrono_literals;

namespace fs = std::filesystem;

namespace {

// The queue passes the program's PDF to its back end unchanged: well within a second, more on a
// busy machine.
constexpr auto kPrintTimeout = 30s;
const std::string kQueue = "KorvalenPDF";

// Why the test cannot print to the queue, or nothing when it can.
std::optional<std::string> cups_unusable()
{
    if (!on_path("lpstat"))
        return "no lpstat on PATH: CUPS is not installed";
    const char* server = std::getenv("CUPS_SERVER");
    if (!server || !*server)
        return "CUPS_SERVER names no private scheduler; test.sh starts one, or says why not";
    // lpstat -v fails both when the scheduler is down and when the queue is missing.
    if (run_command({ "lpstat", "-v", kQueue }).exit_code != 0) {
        std::string scheduler = run_command({ "lpstat", "-r" }).output;
        while (!scheduler.empty() && scheduler.back() == '\n')
            scheduler.pop_back();
        return "no CUPS queue " + kQueue + " at " + server + " (" + scheduler + ")";
    }
    const char* folder = std::getenv("KORVALEN_CUPS_PDF_DIR");
    if (!folder || !fs::is_directory(folder))
        return "KORVALEN_CUPS_PDF_DIR names no folder where the queue writes its PDF files";
    return std::nullopt;
}

// The PDF files that appear in the queue's folder after the test started; removed, with any job
// still waiting on the queue, when the test ends.
class QueueOutput {
public:
    explicit QueueOutput(fs::path folder)
        : m_folder(std::move(folder))
        , m_before(pdf_files())
    {
    }
    ~QueueOutput()
    {
        run_command({ "cancel", "-a", kQueue });
        std::error_code ignored;
        for (const fs::path& file : new_files())
            fs::remove(file, ignored);
    }
    QueueOutput(const QueueOutput&) = delete;
    QueueOutput& operator=(const QueueOutput&) = delete;

    std::vector<fs::path> new_files() const
    {
        std::vector<fs::path> found;
        for (const fs::path& file : pdf_files())
            if (!m_before.contains(file))
                found.push_back(file);
        return found;
    }

private:
    std::set<fs::path> pdf_files() const
    {
        std::set<fs::path> files;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder, error))
            if (entry.path().extension() == ".pdf")
                files.insert(entry.path());
        return files;
    }

    fs::path m_folder;
    std::set<fs::path> m_before;
};

bool queue_is_idle() { return run_command({ "lpstat", "-o", kQueue }).output.empty(); }

using PrintCups = ProgramFixture;

TEST_F(PrintCups, TheReportComesOutOfTheQueueAsOnePageWithTheDateLineAndTheFiveEntries)
{
    if (const std::optional<std::string> reason = cups_unusable())
        GTEST_SKIP() << *reason;
    const QueueOutput output(std::getenv("KORVALEN_CUPS_PDF_DIR"));
    const TempDir dir;
    const WinIniPrinter printer(dir.path(), kQueue + ",CUPS,ipp://localhost/printers/" + kQueue);
    const DailySchedule schedule = five_daily_entries();
    m_copy.write_schedule(schedule.text);
    ASSERT_NO_FATAL_FAILURE(start({ "1" }, "Korvalen 1"));

    print_schedules(m_window);
    // The back end renames the file into place when it is whole; the job then leaves the queue.
    ASSERT_TRUE(
        wait_until([&] { return !output.new_files().empty() && queue_is_idle(); }, kPrintTimeout))
        << "no PDF from the queue; " << run_command({ "lpstat", "-l", "-p", kQueue }).output
        << "stderr: " << m_copy.error_output();

    const std::vector<fs::path> files = output.new_files();
    ASSERT_EQ(files.size(), 1u) << "one job, one file";
    expect_report(files.front().string(), schedule);

    ASSERT_TRUE(close_window()) << "the program did not end after its window was closed";
}

} // namespace
