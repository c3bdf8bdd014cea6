/*
 * Drives the windows of another program on the X display from outside. Searching, measuring,
 * clicking and typing run the xdotool command and read its text output, while a close request goes
 * out directly through Xlib. A caller gets a WindowId from wait_for_window first and hands it to
 * the functions that address a window; click_at takes screen coordinates instead. A failed xdotool
 * call comes back as empty text, which clicks and key presses ignore and window_geometry turns
 * into an exception.
 */
#include "x_desktop.h"

#include "child_process.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace desktop {

namespace {

    std::string xdotool(std::vector<std::string> words)
    {
        words.insert(words.begin(), "xdotool");
        CommandResult result = run_command(words);
        return result.exit_code == 0 ? result.output : std::string();
    }

    // A regular expression that matches exactly this title.
    std::string exact_title(const std::string& title)
    {
        // The anchors keep "Korvalen 3" from also matching "Korvalen 30", and the backslashes make
        // special characters literal: "a.b" becomes "^a\.b$".
        std::string pattern = "^";
        for (char c : title) {
            if (std::string_view(".[]()*+?{}|^$\\").find(c) != std::string_view::npos)
                pattern += '\\';
            pattern += c;
        }
        return pattern + "$";
    }

    // Reads one NAME=value line. The "=" is part of the prefix compared, so a longer name that
    // starts the same way does not match.
    int shell_value(const std::string& text, const std::string& name)
    {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(name + "="))
                return std::stoi(line.substr(name.size() + 1));
        }
        throw std::runtime_error("xdotool gave no " + name);
    }

} // namespace

bool has_display()
{
    // A DISPLAY that is set but empty counts as no display.
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

std::optional<WindowId> wait_for_window(const std::string& title, std::chrono::milliseconds timeout)
{
    std::optional<WindowId> found;
    wait_until(
        [&] {
            std::string ids = xdotool({ "search", "--onlyvisible", "--name", exact_title(title) });
            // xdotool prints one id per line and stoul stops at the first line break, so the first
            // of several matches is taken.
            if (!ids.empty())
                found = std::stoul(ids);
            return found.has_value();
        },
        timeout);
    return found;
}

bool window_exists(WindowId window)
{
    return !xdotool({ "getwindowname", std::to_string(window) }).empty();
}

ScreenRect window_geometry(WindowId window)
{
    std::string shell = xdotool({ "getwindowgeometry", "--shell", std::to_string(window) });
    return { shell_value(shell, "X"), shell_value(shell, "Y"), shell_value(shell, "WIDTH"),
        shell_value(shell, "HEIGHT") };
}

void click_at(int x, int y)
{
    xdotool({ "mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1" });
}

void press_keys(WindowId window, const std::vector<std::string>& keys)
{
    // The keys below are sent without naming a window and go to whichever has the focus, so the
    // focus must be moved first.
    xdotool({ "windowfocus", "--sync", std::to_string(window) });
    for (const std::string& key : keys)
        xdotool({ "key", key });
}

void request_close(WindowId window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        throw std::runtime_error("cannot open the X display");
    // This message asks the program to close the window itself, so its own closing code runs and
    // it can end with a normal exit status.
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // XSendEvent only queues the request; the flush sends it to the server.
    XFlush(display);
    XCloseDisplay(display);
}

} // namespace desktop
