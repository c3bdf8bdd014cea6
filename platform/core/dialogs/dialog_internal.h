// Pieces of the dialog manager shared by its files.
#pragma once

#include "platform/core/windows/layer_state.h"

namespace core {

// Moves the focus to a control reached by the keyboard; an edit gets all its text selected.
void focus_by_keyboard(HWND control);
// Performs a control's click as the mouse or the space bar would.
void click_button(HWND button);
// The dialog's button with BS_DEFPUSHBUTTON, or 0.
HWND default_push_button(HWND dialog);
// The mnemonic letter (upper case) of a text's '&' marker, or 0.
char mnemonic_of(const std::string& text);
// A control's mnemonic letter: its text's, else the one its accessibility entry gives; or 0.
char mnemonic_of(const Window& control);
// Whether the control can have the focus: visible, enabled, neither a group box nor a static
// that is no tab stop.
bool can_take_focus(const Window& record);
// A group runs from a WS_GROUP control to the next one. Of the dialog's controls, the index of
// the first one of the group that the control at `index` belongs to, and one past its last one.
std::size_t group_start(const std::vector<HWND>& controls, std::size_t index);
std::size_t group_end(const std::vector<HWND>& controls, std::size_t index);
bool is_push_button(const Window& record);
bool is_auto_radio(const Window& record);

} // namespace core
