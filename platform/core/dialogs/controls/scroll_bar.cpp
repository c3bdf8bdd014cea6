// The SCROLLBAR class as a pair of arrows: a press or release tells the parent with WM_VSCROLL
// (or WM_HSCROLL), the scroll bar's handle in the high word of lParam.
#include "platform/api/dialog.h"

#include "platform/core/windows/private_messages.h"
#include "platform/core/windows/window_classes.h"

namespace core {

LRESULT scroll_bar_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* record = window_record(window);
    if (!record)
        return 0;
    switch (message) {
    case WM_GETDLGCODE:
        return 0;
    case LM_SCROLL_ARROW:
        if (record->enabled && record->parent) {
            UINT scroll = (record->style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
            SendMessage(record->parent, scroll, wParam, MAKELONG(0, window));
        }
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace core
