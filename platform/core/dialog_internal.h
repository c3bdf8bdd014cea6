// Pieces of the dialog manager shared by its files.
#pragma once

#include "platform/core/layer_state.h"

namespace core {

// Moves the focus to a control reached by the keyboard; an edit gets all its text selected.
void focus_by_keyboard(HWND control);
// Performs a control's click as the mouse or the space bar would.
void click_button(HWND button);
// The dialog's button with BS_DEFPUSHBUTTON, or 0.
HWND default_push_button(HWND dialog);
// The control's mnemonic letter (upper case) from its '&' marker, or 0.
char mnemonic_of(const std::string& text);
bool is_push_button(const Window& record);
bool is_auto_radio(const Window& record);

} // namespace core
