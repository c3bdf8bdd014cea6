#include "print/print_schedule.h"

std::int16_t bAbort = 0;
HWND hAbortDlgWnd = 0;

// Runs only while the queue has messages, so it never waits for input.
BOOL AbortProc(HDC /*hPr*/, std::int16_t /*Code*/)
{
    MSG msg;
    while (bAbort == 0 && PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        if (!IsDialogMessage(hAbortDlgWnd, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return bAbort == 0 ? 1 : 0;
}

// The box stays open after a command: PrintSchedule destroys it when the job is over.
BOOL AbortDlg(HWND hDlg, UINT msg, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    switch (msg) {
    case WM_INITDIALOG:
        SetFocus(GetDlgItem(hDlg, IDCANCEL));
        return TRUE;
    case WM_COMMAND:
        bAbort = 1;
        return TRUE;
    default:
        return FALSE;
    }
}
