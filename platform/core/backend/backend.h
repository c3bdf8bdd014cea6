// The interface a back end (Qt desktop or headless test bed) implements for the core. It speaks
// in the layer's terms only: window handles, records, milliseconds.
#pragma once

#include "platform/api/types.h"
#include "platform/core/dialogs/alert_box.h"
#include "platform/core/windows/window.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace core {

struct MessageBoxRequest {
    int id = 0; // the core's number for this box; answer with message_box_answered(id, result)
    HWND owner = 0;
    std::string text;
    std::string caption;
    UINT style = 0;
    // The buttons' own texts, in the order of the style's type (MessageBoxLabeled); none or an
    // empty one: the standard text.
    std::vector<std::string> labels;
    // Set for an alert (MB_ALERT): the desktop notification that goes with it while it is open.
    std::optional<AlertNotice> alert;
};

struct FrameInsets {
    int left = 0, top = 0, right = 0, bottom = 0; // from the window's edge to its client area
};

enum class CursorShape { Arrow, Wait };

class SoundService;
class ScreenSaverService;
class HelpService;
class FileDialogService;
class PrintService;

class Backend {
public:
    virtual ~Backend() = default;

    // Clocks: a monotonic one for timers and the wall clock in milliseconds since the epoch.
    virtual std::int64_t monotonic_ms() = 0;
    virtual std::int64_t wall_clock_ms() = 0;
    std::int64_t wall_clock_s() { return wall_clock_ms() / 1000; }

    // Waits for native input until deadline_ms on the monotonic clock (-1: no deadline). Input
    // is turned into messages with the calls of native_input.h; no program code runs here.
    virtual void wait_for_input(std::int64_t deadline_ms) = 0;

    // Dialog font metrics: average character width and height in pixels.
    virtual int base_unit_x() = 0;
    virtual int base_unit_y() = 0;
    // Base units of the system font, which GetDialogBaseUnits reports and the program sizes its
    // main window with; dialog templates use the dialog font's units above.
    virtual int system_base_unit_x() { return base_unit_x(); }
    virtual int system_base_unit_y() { return base_unit_y(); }
    // Frame, caption and menu bar around the client area of a top-level window or popup.
    virtual FrameInsets frame_insets(const Window& window) = 0;
    // The narrowest a window may be for its whole caption to show, with the window manager's
    // icon and buttons beside it; 0 when the back end draws no captions.
    virtual int caption_width_px(const std::string& /*caption*/) { return 0; }

    virtual void window_created(const Window& window) = 0;
    virtual void window_destroyed(const Window& window) = 0;
    virtual void window_changed(const Window& window, Change change) = 0;
    // The text of command `id` in the window's menu changed (ModifyMenu).
    virtual void menu_item_changed(const Window& /*window*/, UINT /*id*/) { }
    virtual void focus_changed(HWND from, HWND to) = 0;

    // Shows a box without blocking; the core runs the modal loop.
    virtual void show_message_box(const MessageBoxRequest& box) = 0;
    // The box's loop has ended without an answer (the program is quitting): take it down.
    virtual void close_message_box(int id) = 0;

    virtual void set_cursor(CursorShape shape) = 0;

    // The part of the screen that windows may take, in pixels: without the desktop's panels.
    virtual RECT work_area() = 0;
    // Whether the back end waits on descriptors of the layer's while it waits for input; the test
    // bed waits on none. The two calls below are made only where it does.
    virtual bool watches_descriptors() const { return false; }
    // Calls `readable` from the native wait whenever the descriptor has input; an empty function
    // ends the watch.
    virtual void watch_descriptor(int /*fd*/, const std::function<void()>& /*readable*/) { }
    // Restores, raises and activates a top-level window, as the user's pick in a taskbar does.
    virtual void bring_forward(HWND /*window*/) { }

    // A desktop notification of normal urgency; returns at once, never waiting for it to show.
    virtual void show_notification(const std::string& summary, const std::string& body) = 0;

    // The path of the running program, which GetModuleFileName reports.
    virtual std::string executable_path();

    // Optional services; a back end without one returns null.
    virtual SoundService* sound() { return nullptr; }
    virtual ScreenSaverService* screen_saver() { return nullptr; }
    virtual HelpService* help() { return nullptr; }
    virtual FileDialogService* file_dialogs() { return nullptr; }
    virtual PrintService* printing() { return nullptr; }
};

// Installs the back end for the life of the process (or of a test); null uninstalls it.
void install_backend(Backend* backend);
Backend& backend();
bool has_backend();

} // namespace core
