// The STATIC class: labels and framed texts. One that is a tab stop is a value display the user
// steps from the keyboard: it takes the focus, by the mouse too, and wants arrows and characters,
// which reach whoever translates them before the dialog manager.
#include "platform/api/dialog.h"

#include "platform/core/windows/private_messages.h"
#include "platform/core/windows/window_classes.h"

namespace core {

LRESULT static_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Window* record = window_record(window);
    const bool tab_stop = record && (record->style & WS_TABSTOP) != 0;
    switch (message) {
    case WM_GETDLGCODE:
        return tab_stop ? DLGC_WANTARROWS | DLGC_WANTCHARS : DLGC_STATIC;
    case WM_LBUTTONDOWN:
    case LM_TAKE_FOCUS:
        if (tab_stop && record->enabled)
            SetFocus(window);
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace core
