// Window classes: the program's registered ones and the built-in control classes.
#pragma once

#include "platform/core/windows/layer_state.h"

namespace core {

// The class of that name (any letter case), registered or built in; null when none.
const WindowClass* find_class(std::string_view name);
// The kind of window a class makes.
WindowKind kind_of_class(std::string_view name);

LRESULT button_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT edit_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT static_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT scroll_bar_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT list_box_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace core
