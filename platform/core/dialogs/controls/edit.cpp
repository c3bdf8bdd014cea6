// The EDIT class: the native editor edits the text and the layer keeps it in step.
#include "platform/api/dialog.h"

#include "platform/core/backend/backend.h"
#include "platform/core/windows/private_messages.h"
#include "platform/core/windows/window_classes.h"

namespace core {

LRESULT edit_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* record = window_record(window);
    if (!record)
        return 0;
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case EM_SETSEL:
        backend().window_changed(*record, Change::SelectAll);
        return 0;
    // Limits what the user may type or paste, in bytes of whole characters or in characters;
    // text that the program sets is kept whole.
    case EM_LIMITTEXT:
    case EM_LIMITCHARACTERS:
        record->textLimitBytes = message == EM_LIMITTEXT ? wParam : 0;
        record->textLimitCharacters = message == EM_LIMITCHARACTERS ? wParam : 0;
        backend().window_changed(*record, Change::TextLimit);
        return 0;
    case WM_LBUTTONDOWN:
    case LM_TAKE_FOCUS:
        if (record->enabled)
            SetFocus(window);
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace core
