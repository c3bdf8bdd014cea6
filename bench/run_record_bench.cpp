// Writing one run record, as the time check does after each start, beside its floor: the same
// line appended by one open, write and close. The set's file holds its 2,000 records, kept there
// by the trim that runs after the checks.
#include "program/globals.h"
#include "schedule/schedule.h"
#include "scheduler/run_history.h"
#include "scheduler/run_record.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int kTrimEvery = 200;

// A state folder and a schedule file of the bench's own, and the set's history filled.
class HistoryBench {
public:
    HistoryBench()
    {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "korvalen-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        m_directory = pattern;
        ::setenv("XDG_STATE_HOME", (m_directory + "/state").c_str(), 1);
        std::strcpy(szIniFile, (m_directory + "/KORVALEN.INI").c_str());
        nSchedule = 1;
        std::strcpy(TheSched[0].title, "Backup");
        open_run_history();
        for (std::size_t record = 0; record < kKeptRunRecords; ++record)
            record_started(0, due(), 4242);
        keep_run_history_bounded();
    }
    ~HistoryBench()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_directory, ignored);
    }

    static DueMoment due() { return { 20808, 1085 }; }
    std::string path() const { return RunRecordFile(szIniFile, 1).path(); }

private:
    std::string m_directory;
};

HistoryBench& history()
{
    static HistoryBench bench;
    return bench;
}

void BM_RecordStarted(benchmark::State& state)
{
    history();
    int written = 0;
    for (auto _ : state) {
        record_started(0, HistoryBench::due(), 4242);
        if (++written % kTrimEvery == 0) {
            state.PauseTiming();
            keep_run_history_bounded();
            state.ResumeTiming();
        }
    }
}

void BM_RecordStartedFloor(benchmark::State& state)
{
    const std::string path = history().path() + ".floor";
    RunRecord record;
    record.due = HistoryBench::due();
    record.title = "Backup";
    record.pid = 4242;
    const std::string line = format_run_record(record) + "\n";
    int written = 0;
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        benchmark::DoNotOptimize(::write(fd, line.data(), line.size()));
        ::close(fd);
        if (++written % kTrimEvery == 0) {
            state.PauseTiming();
            ::truncate(path.c_str(), 0);
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_RecordStarted)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordStartedFloor)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
