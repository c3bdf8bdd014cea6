/*
 * Counts what is still alive when a bed ends and turns every count above zero into a line of text.
 * Windows and timers are read from the core layer as it stands, so the caller has to ask before
 * the layer is reset. The box count is handed in, and programs are found by comparing the
 * process's children with a list taken earlier.
 */
#include "platform/headless/leftovers.h"

#include "platform/core/windows/layer_state.h"
#include "platform/core/windows/registry.h"
#include "platform/system/child_reaper.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace headless {

namespace {

    constexpr auto kProgramGraceTime = std::chrono::seconds(2);

    // The hidden window that stands for the desktop's screen saver is the layer's, not the
    // test's.
    std::size_t live_windows()
    {
        std::size_t count = 0;
        for (HWND window : core::top_level_windows()) {
            // A window without a record, or one already being destroyed, does not count as left
            // open.
            const core::Window* record = core::find_window(window);
            if (record && !record->destroying && window != core::layer().screenSaverWindow)
                ++count;
        }
        return count;
    }

    std::size_t started_since(const ProgramIds& running_before)
    {
        std::size_t count = 0;
        for (int pid : running_programs()) {
            // Programs are matched by process id alone, so with 10 and 11 before and 11 and 12
            // now, the count is 1.
            if (std::find(running_before.begin(), running_before.end(), pid)
                == running_before.end())
                ++count;
        }
        return count;
    }

    std::size_t programs_still_running(const ProgramIds& running_before)
    {
        // The limit is real time on the steady clock. With nothing running the loop is skipped;
        // otherwise it asks again every 10 ms, and a program that never ends costs about two
        // seconds.
        const auto give_up = std::chrono::steady_clock::now() + kProgramGraceTime;
        std::size_t running = started_since(running_before);
        while (running > 0 && std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            running = started_since(running_before);
        }
        return running;
    }

    void add(std::vector<std::string>& lines, std::size_t count, const char* what)
    {
        if (count > 0)
            lines.push_back(std::to_string(count) + " " + what);
    }

} // namespace

ProgramIds running_programs()
{
    const std::vector<pid_t> pids = sys::running_children();
    return ProgramIds(pids.begin(), pids.end());
}

std::vector<std::string> leftovers(int open_boxes, const ProgramIds& running_before)
{
    std::vector<std::string> lines;
    add(lines, live_windows(), "top-level window(s) left open");
    add(lines, core::layer().timers.size(), "timer(s) left set");
    add(lines, static_cast<std::size_t>(open_boxes), "message box(es) left open");
    add(lines, programs_still_running(running_before), "started program(s) still running");
    return lines;
}

} // namespace headless
