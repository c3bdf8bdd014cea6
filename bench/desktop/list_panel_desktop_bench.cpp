// The program list panel opened on the Qt back end, with the tips of its five boxes and the
// set's history file holding 2,000 records, beside its floor: the panel opened as it was before
// it had tips. Each opening runs until Qt has shown and painted the panel.
#include "app/main_window_size.h"
#include "app/panel_commands.h"
#include "app/window_class.h"
#include "panels/main_panel.h"
#include "platform/core/backend/backend.h"
#include "platform/core/windows/resource_registry.h"
#include "platform/qt/qt_backend.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "scheduler/run_history.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// The Qt back end with the program's resources and its main window, a set whose five entries
// are due on weekdays, and their history: 400 records an entry.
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
        core::install_backend(&m_backend);
        core::install_resources(ModuleResources());
        std::strcpy(szAppName, "KORVALEN");
        std::strcpy(szIniFile, (m_directory + "/KORVALEN.INI").c_str());
        hInst = 1;
        nSchedule = 1;
        if (nCwRegisterClasses() == -1)
            std::abort();
        const DWORD units = GetDialogBaseUnits();
        hWndMain = CreateWindow(szAppName, "Korvalen 1", WS_OVERLAPPEDWINDOW, 40, 40,
            kMainWidth * LOWORD(units) / 4, kMainHeight * HIWORD(units) / 8, 0, 0, hInst, nullptr);
        ShowWindow(hWndMain, SW_SHOWNORMAL);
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
        core::install_backend(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(m_directory, ignored);
    }

    // Runs Qt's events and the layer's messages until neither has any left.
    static void settle()
    {
        for (int round = 0; round < 100; ++round) {
            QApplication::processEvents();
            bool any = false;
            MSG msg {};
            while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
                any = true;
                if (hDlgMAINDSP == 0 || !IsDialogMessage(hDlgMAINDSP, &msg)) {
                    TranslateMessage(&msg);
                    DispatchMessage(&msg);
                }
            }
            if (!any)
                return;
        }
    }

private:
    // Never destroyed: the back end's services keep Qt objects in statics, which the exit
    // destroys after it.
    static QApplication& application()
    {
        static int argc = 1;
        static char name[] = "korvalen_desktop_bench";
        static char* argv[] = { name, nullptr };
        static QApplication* application = new QApplication(argc, argv);
        return *application;
    }

    QApplication& m_application = application();
    qt::QtBackend m_backend;
    std::string m_directory;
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
