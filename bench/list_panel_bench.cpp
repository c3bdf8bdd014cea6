// Opening the program list panel with the tips of its five boxes, the set's history file holding
// its 2,000 records, beside its floor: the panel opened as it was before it had tips. Both run
// on the headless back end, so the figure is the program's own work and the layer's.
#include "app/panel_commands.h"
#include "app/window_class.h"
#include "panels/main_panel.h"
#include "platform/headless/test_bed.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "scheduler/run_history.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// A main window on a test bed of the bench's own, a set whose five entries are due on weekdays,
// and their history: 400 records an entry, the last an end with its exit code.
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
        std::strcpy(szAppName, "KORVALEN");
        std::strcpy(szIniFile, (m_directory + "/KORVALEN.INI").c_str());
        hInst = 1;
        nSchedule = 1;
        if (nCwRegisterClasses() == -1)
            std::abort();
        hWndMain = CreateWindow(
            szAppName, "Korvalen 1", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, 0, 0, hInst, nullptr);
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
        DestroyWindow(hWndMain);
        CwUnRegisterClasses();
        std::error_code ignored;
        std::filesystem::remove_all(m_directory, ignored);
    }

private:
    headless::TestBed m_bed { "2026-12-21 09:00:00", "UTC", &ModuleResources() };
    std::string m_directory;
};

ListPanelBench& bench_window()
{
    static ListPanelBench bench;
    return bench;
}

void BM_ListPanelOpen(benchmark::State& state)
{
    bench_window();
    for (auto _ : state) {
        show_list_panel();
        state.PauseTiming();
        destroy_panel(hDlgMAINDSP);
        state.ResumeTiming();
    }
}

void BM_ListPanelOpenFloor(benchmark::State& state)
{
    bench_window();
    for (auto _ : state) {
        hDlgMAINDSP = CreateDialog(hInst, "MAINDLG", hWndMain, MAINDSPMsgProc);
        state.PauseTiming();
        destroy_panel(hDlgMAINDSP);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ListPanelOpen)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListPanelOpenFloor)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
