// Starts a program under X and measures it from outside: the time from the start to its first
// top-level window mapped, then, after it has settled, its resident and proportional memory, and
// its wake-ups and CPU time while it idles. Prints one "name=value" per line, then ends it.
// Usage: window_probe [--settle-ms N] [--idle-s N] PROGRAM [ARGUMENT...]
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The value of a "Name: value kB" line of a /proc file, or 0.
long proc_field(const std::string& path, const std::string& name)
{
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(name + ":"))
            return std::atol(line.c_str() + name.size() + 1);
    }
    return 0;
}

// Context switches the process's threads chose (a sleep that ended), and their CPU time in ns.
struct ThreadTotals {
    long wakeups = 0;
    long long cpu_ns = 0;
};

ThreadTotals thread_totals(pid_t pid)
{
    ThreadTotals totals;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir(tasks.c_str()), closedir);
    if (!directory)
        return totals;
    while (const dirent* entry = readdir(directory.get())) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = tasks + "/" + entry->d_name;
        totals.wakeups += proc_field(task + "/status", "voluntary_ctxt_switches");
        std::ifstream schedstat(task + "/schedstat");
        long long ns = 0;
        schedstat >> ns;
        totals.cpu_ns += ns;
    }
    return totals;
}

// Waits for a MapNotify of a child of the root window, the first top-level window shown.
bool wait_for_map(xcb_connection_t* connection, Clock::time_point deadline)
{
    const int fd = xcb_get_file_descriptor(connection);
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped)
                return true;
        }
        fd_set read_set;
        FD_ZERO(&read_set);
        FD_SET(fd, &read_set);
        timeval step { 0, 1000 };
        select(fd + 1, &read_set, nullptr, nullptr, &step);
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    long settle_ms = 1000;
    long idle_s = 0;
    int first = 1;
    for (; first + 1 < argc && std::strncmp(argv[first], "--", 2) == 0; first += 2) {
        if (std::strcmp(argv[first], "--settle-ms") == 0)
            settle_ms = std::atol(argv[first + 1]);
        else if (std::strcmp(argv[first], "--idle-s") == 0)
            idle_s = std::atol(argv[first + 1]);
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: window_probe [--settle-ms N] [--idle-s N] PROGRAM [ARG...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "window_probe: no X display\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }
    const bool mapped = wait_for_map(connection, started + std::chrono::seconds(30));
    const double map_ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    if (!mapped) {
        std::fprintf(stderr, "window_probe: no window mapped\n");
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }
    std::printf("map_ms=%.2f\n", map_ms);
    std::this_thread::sleep_for(std::chrono::milliseconds(settle_ms));
    const std::string proc = "/proc/" + std::to_string(child);
    std::printf("rss_kb=%ld\n", proc_field(proc + "/smaps_rollup", "Rss"));
    std::printf("pss_kb=%ld\n", proc_field(proc + "/smaps_rollup", "Pss"));
    if (idle_s > 0) {
        const ThreadTotals before = thread_totals(child);
        std::this_thread::sleep_for(std::chrono::seconds(idle_s));
        const ThreadTotals after = thread_totals(child);
        std::printf("wakeups_per_min=%.2f\n", (after.wakeups - before.wakeups) * 60.0 / idle_s);
        std::printf("cpu_ms_per_hour=%.2f\n",
            static_cast<double>(after.cpu_ns - before.cpu_ns) / 1e6 * 3600.0 / idle_s);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    return 0;
}
