// A test bed for the printing code: WIN.INI in a folder of its own, a schedule set in memory,
// and a main window of the test's own that routes the print commands as the program's main
// window does (the focus at the command is the one Print Setup gives back), with a button to
// hold the focus and a 30-second timer whose ticks it counts.
#pragma once

#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "print/print_schedule.h"
#include "print/printer_selection.h"
#include "program/command_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace print_test {

constexpr int kButtonId = 300;
constexpr UINT kTimerId = 1234;

inline int timer_ticks = 0;

inline LRESULT test_main_proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        const HWND LastWnd = GetFocus();
        if (wParam == IDM_PRINT)
            PrintSchedule(hWnd);
        else if (wParam == IDM_PRINTSETUP)
            DoPrintSetup(LastWnd);
        return 0;
    }
    case WM_TIMER:
        ++timer_ticks;
        return 0;
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

// One entry as the schedule file would give it: due on no day, off, not run.
inline SCHED_S entry(const char* title, const char* program, int hour, int min, int pm)
{
    SCHED_S e {};
    std::snprintf(e.title, sizeof e.title, "%s", title);
    std::snprintf(e.program, sizeof e.program, "%s", program);
    e.hour = static_cast<std::int16_t>(hour);
    e.min = static_cast<std::int16_t>(min);
    e.pm = static_cast<std::int16_t>(pm);
    e.day_last_ran = kNoDay;
    return e;
}

class PrintBed {
public:
    explicit PrintBed(const std::string& local_start = "1994-04-12 10:00:00",
        const ModuleResourceSet* resources = nullptr)
        : bed(local_start, "UTC", resources)
    {
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            m_old_config = old;
        ::setenv("XDG_CONFIG_HOME", m_config.path().c_str(), 1);
        timer_ticks = 0;
        WNDCLASS wc {};
        wc.lpfnWndProc = test_main_proc;
        wc.hInstance = 1;
        wc.lpszClassName = "PrintTestMain";
        RegisterClass(&wc);
        hInst = 1;
        hHourGlass = LoadCursor(0, IDC_WAIT);
        hWndMain = CreateWindow("PrintTestMain", "Korvalen 1", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
            0, 400, 300, 0, 0, 1, nullptr);
        m_button = CreateWindow("BUTTON", "Button", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10,
            80, 20, hWndMain, static_cast<HMENU>(kButtonId), 1, nullptr);
        SetFocus(m_button);
        SetTimer(hWndMain, kTimerId, 30000, nullptr);
        nSchedule = 1;
        for (int i = 0; i < kEntryCount; ++i) {
            char title[16];
            std::snprintf(title, sizeof title, "Program %d", i + 1);
            TheSched[i] = entry(title, "", 12, 0, 0);
        }
    }
    ~PrintBed()
    {
        KillTimer(hWndMain, kTimerId);
        DestroyWindow(hWndMain);
        if (m_old_config)
            ::setenv("XDG_CONFIG_HOME", m_old_config->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        hWndMain = 0;
    }
    PrintBed(const PrintBed&) = delete;
    PrintBed& operator=(const PrintBed&) = delete;

    // A menu command as it reaches the main window.
    headless::TestBed& command(UINT id)
    {
        return bed.then([id] { PostMessage(hWndMain, WM_COMMAND, id, 0); });
    }
    // The print command, then (once the loop is idle again, when no virtual time has passed
    // inside the job) the end of the script.
    void print_and_run()
    {
        command(IDM_PRINT).wait(1);
        bed.run();
    }

    HWND button() const { return m_button; }
    std::string win_ini_path() const { return m_config.file("korvalen/win.ini"); }
    void write_win_ini(const std::string& bytes) const
    {
        std::filesystem::create_directories(m_config.file("korvalen"));
        write_bytes(win_ini_path(), bytes);
    }
    std::optional<std::string> win_ini() const
    {
        if (!std::filesystem::exists(win_ini_path()))
            return std::nullopt;
        return read_bytes(win_ini_path());
    }
    void set_device(const std::string& value) const
    {
        write_win_ini("[windows]\r\ndevice=" + value + "\r\n");
    }
    // A printer that WIN.INI names, so that every print goes to the recording DC.
    void use_printer() const { set_device("Recorder,CUPS,ipp://localhost/printers/Recorder"); }
    const headless::RecordedJob& only_job() const
    {
        const auto& jobs = const_cast<headless::TestBed&>(bed).printing().jobs();
        if (jobs.size() != 1)
            throw std::runtime_error("expected one print job, got " + std::to_string(jobs.size()));
        return *jobs.front();
    }

    headless::TestBed bed;

private:
    TempDir m_config;
    std::optional<std::string> m_old_config;
    HWND m_button = 0;
};

} // namespace print_test
