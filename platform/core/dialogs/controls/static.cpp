// The STATIC class: labels and framed texts; they never take the focus.
#include "platform/api/dialog.h"

#include "platform/core/windows/window_classes.h"

namespace core {

LRESULT static_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETDLGCODE)
        return DLGC_STATIC;
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace core
