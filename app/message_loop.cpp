#include "app/message_loop.h"

#include "panels/time_keys.h"
#include "program/globals.h"

namespace {

// The panel handles are read for every message: commands swap the panels while the loop runs.
bool taken_by_a_panel(MSG& msg)
{
    if (hDlgMAINDSP != 0 && IsDialogMessage(hDlgMAINDSP, &msg))
        return true;
    return hDlgCHGDSP != 0
        && (TranslateTimeKey(hDlgCHGDSP, &msg) || IsDialogMessage(hDlgCHGDSP, &msg));
}

} // namespace

WPARAM RunMessageLoop()
{
    MSG msg {};
    while (GetMessage(&msg, 0, 0, 0)) {
        if (taken_by_a_panel(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}
