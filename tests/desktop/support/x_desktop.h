// The X display as the desktop tests drive it from outside: find a window by its title, read
// its place on the screen and the marks the window manager and the program put on it, click,
// type keys, and ask the window to close as a window manager does.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

using WindowId = unsigned long;

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

bool has_display();
// A visible window whose title is exactly `title`, once one has appeared within the timeout.
std::optional<WindowId> wait_for_window(
    const std::string& title, std::chrono::milliseconds timeout);
bool window_exists(WindowId window);
// Empty when the window is gone.
std::string window_title(WindowId window);
// The process that owns the window (_NET_WM_PID); 0 when it says none.
int window_pid(WindowId window);
// The visible top-level windows of a process.
std::vector<WindowId> visible_windows_of(int pid);
// Whether `upper` is stacked above `lower` on the screen.
bool stacked_above(WindowId upper, WindowId lower);
// The window's client area on the screen, without the window manager's frame.
ScreenRect window_geometry(WindowId window);
void click_at(int x, int y);
// Gives the window the keyboard focus, then presses the keys (xdotool key names) in order.
void press_keys(WindowId window, const std::vector<std::string>& keys);
// Sends WM_DELETE_WINDOW, as the window manager's close button does.
void request_close(WindowId window);
// The clipboard's text in UTF-8, as a program that pastes it gets it; none when no program
// offers any within the timeout.
std::optional<std::string> clipboard_text(std::chrono::milliseconds timeout);

// Whether a window manager runs on the display (it announces itself on the root window).
bool has_window_manager();
// The window that has the keyboard, as the window manager tells; 0 when none.
WindowId active_window();
// As a user's click on its frame or its taskbar entry: the window manager gives it the keyboard.
void activate(WindowId window);
void minimize(WindowId window);
// Mapped and not minimised.
bool is_viewable(WindowId window);
// The names of the window's _NET_WM_STATE atoms, which the window manager keeps.
std::vector<std::string> window_states(WindowId window);
bool has_state(WindowId window, const std::string& state);
// Whether the urgency hint is set in the window's WM_HINTS.
bool has_urgency_hint(WindowId window);
// Presses a key (an xdotool key name) on whatever window has the keyboard.
void press_key(const std::string& key);
// Holds a key down for a while, so that the X server repeats it, and lets it go.
void hold_key(const std::string& key, std::chrono::milliseconds held);

} // namespace desktop

// Skips the test, from its body or its fixture's SetUp, when there is no X display to run it on.
#define SKIP_WITHOUT_X_DISPLAY()                                                                   \
    do {                                                                                           \
        if (!::desktop::has_display())                                                             \
            GTEST_SKIP() << "no X display for the desktop tests";                                  \
    } while (false)
