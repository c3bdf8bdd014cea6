// How a back end hands native input to the core: every call only records state or posts a
// message to the layer's queue; program code runs later, from DispatchMessage.
#pragma once

#include "platform/api/types.h"

#include <string>

namespace core {

struct KeyModifiers {
    bool shift = false;
    bool alt = false;
    bool control = false;
};

// A mouse click on a control: focus, then the control's own click (a check box toggles itself).
void post_click(HWND control);
// A dialog key (Tab, Enter, Escape, Space, arrows) pressed on the focused window; a menu
// shortcut, which becomes the command of its menu item; or Ctrl with an arrow, which is no
// dialog key and reaches the focused control.
void post_key(WPARAM virtualKey, KeyModifiers modifiers);
// Whether the key is the shortcut of a menu item of the focused window's top-level window, as
// the item's text shows it after a tab ("E&xit\tCtrl+Q"). Only an enabled window takes it.
bool is_menu_shortcut(WPARAM virtualKey, KeyModifiers modifiers);
// A character typed while Alt is down (a mnemonic), or with no native editor taking it.
void post_char(char character, KeyModifiers modifiers);
// A menu item chosen in the window's menu bar.
void post_menu_command(HWND window, UINT id);
// The window manager asks to close a top-level window.
void post_close(HWND window);
// The user put the focus on a control with the mouse.
void post_focus(HWND window);
// A scroll bar arrow pressed (SB_LINEUP, SB_LINEDOWN) or released (SB_ENDSCROLL).
void post_scroll(HWND scrollBar, WPARAM code);
// The mouse wheel turned over a control, x_px across it, by whole notches (positive: away from
// the user). A scroll bar takes one press and release of its upper arrow per notch away (the
// lower one towards); a static passes them to the arrow pair beside it on the pointer's side.
void post_wheel(HWND control, int x_px, int notches);
// The native editor changed an edit control's text.
void native_text_changed(HWND edit, const std::string& text);
// The user selected line `index` of a list box in the native list, with the mouse or the keys
// that move through it; one that notifies tells its parent when the selection changed.
void native_line_selected(HWND listBox, int index);
// The user double-clicked line `index` of a list box (after the click that selected it).
void post_line_double_click(HWND listBox, int index);
// The computer goes to sleep or has woken (PBT_APMSUSPEND, PBT_APMRESUMESUSPEND): every
// top-level window of a registered class gets WM_POWERBROADCAST.
void post_power_broadcast(WPARAM event);
// The wall clock was set: every top-level window of a registered class gets WM_TIMECHANGE.
void post_time_change();
// The user moved or resized a top-level window; rect is the whole window on the screen.
void native_geometry_changed(HWND window, const RECT& rect);
// The user answered a message box shown with Backend::show_message_box.
void message_box_answered(int id, int result);

} // namespace core
