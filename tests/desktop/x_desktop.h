// The X display as the desktop tests drive it from outside: find a window by its title, read
// its place on the screen, click, type keys, and ask the window to close as a window manager
// does.
#pragma once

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

} // namespace desktop
