// The program list panel opened on the Qt back end, with the tips of its five boxes and the
// set's history file holding 2,000 records, beside its floor: the panel opened as it was before
// it had tips. Each opening runs until Qt has shown and painted the panel.
#include "app/panel_commands.h"
#include "panels/main_panel.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "scheduler/run_history.h"
#include "tests/desktop/support/qt_layer_bed.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The bed's main window, a set whose five entries are due on weekdays, and their history: 400
// records an entry, the last an end with its exit code.
class ListPanelBench {
public:
    ListPanelBench()
    {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "korvalen-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        m_directory = pattern;
        ::setenv("XDG_STATE_HOME", (m_directory + "/state").c_str(), 1);
        m_bed = std::make_unique<desktop::QtLayerBed>(QStringLiteral("Fusion"), 0);
        std::strcpy(szIniFile, (m_directory + "/KORVALEN.INI").c_str());
        hInst = 1;
        nSchedule = 1;
        hWndMain = m_bed->main_window();
        lpfnMAINDSPMsgProc = MAINDSPMsgProc;
        for (int index = 0; index < kEntryCount; ++index) {
            SCHED_S& entry = TheSched[index];
            std::snprintf(entry.title, sizeof entry.title, "Backup %d", index + 1);
            entry.enabled = 1;
            entry.hour = 6;
            entry.min = 5;
            entry.pm = 1;
            forget_last_turn(entry);
            for (int day = 1; day <= 5; ++day)
                entry.valid_days[day] = 1;
        }
        open_run_history();
        for (std::size_t record = 0; record < kKeptRunRecords; ++record) {
            const int index = static_cast<int>(record % kEntryCount);
            RunRecord ended = new_run_record(index, RunFate::Ended, { 20808, 1085 });
            ended.end = { 3, "", 2600 };
            add_run_record(ended);
        }
        keep_run_history_bounded();
    }
    ~ListPanelBench()
    {
        m_bed.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_directory, ignored);
    }

    void settle() { m_bed->settle(); }

private:
    std::string m_directory;
    std::unique_ptr<desktop::QtLayerBed> m_bed;
};

ListPanelBench& bench_window()
{
    static ListPanelBench bench;
    return bench;
}

void BM_DesktopListPanelOpen(benchmark::State& state)
{
    ListPanelBench& bench = bench_window();
    for (auto _ : state) {
        show_list_panel();
        bench.settle();
        state.PauseTiming();
        destroy_panel(hDlgMAINDSP);
        bench.settle();
        state.ResumeTiming();
    }
}

void BM_DesktopListPanelOpenFloor(benchmark::State& state)
{
    ListPanelBench& bench = bench_window();
    for (auto _ : state) {
        hDlgMAINDSP = CreateDialog(hInst, "MAINDLG", hWndMain, MAINDSPMsgProc);
        bench.settle();
        state.PauseTiming();
        destroy_panel(hDlgMAINDSP);
        bench.settle();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_DesktopListPanelOpen)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DesktopListPanelOpenFloor)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
