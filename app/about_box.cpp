/*
 * Runs a modal dialog that fills and centres itself on WM_INITDIALOG and ends in on_command alone,
 * since closing the window only posts an IDCANCEL there.
 */
#include "app/about_box.h"

#include "app/build_id.h"
#include "app/center.h"
#include "program/control_ids.h"
#include "program/globals.h"

namespace {

BOOL on_init_dialog(HWND hWndDlg)
{
    SetDlgItemText(hWndDlg, kBuildDateStatic, software_date(szBuildId, szCompileDate).c_str());
    cwCenter(hWndDlg, 0);
    return TRUE;
}

BOOL on_command(HWND hWndDlg, WPARAM wParam)
{
    if (wParam == IDOK)
        EndDialog(hWndDlg, 1);
    else if (wParam == IDCANCEL)
        EndDialog(hWndDlg, 0);
    // Any other command id is reported as handled too and leaves the box open.
    return TRUE;
}

BOOL on_close(HWND hWndDlg)
{
    PostMessage(hWndDlg, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}

} // namespace

std::string software_date(std::string_view build_id, std::string_view compile_date)
{
    const std::size_t blank = build_id.find(' ');
    if (blank == std::string_view::npos)
        return std::string(compile_date);
    // "app/build_id.cpp 12/22/20 18:05:00" has its first blank at index 16, so the text from 17 on
    // is shown: "12/22/20 18:05:00".
    return std::string(build_id.substr(blank + 1));
}

BOOL ABOUTMsgProc(HWND hWndDlg, UINT Message, WPARAM wParam, LPARAM /*lParam*/)
{
    switch (Message) {
    case WM_INITDIALOG:
        return on_init_dialog(hWndDlg);
    case WM_CLOSE:
        return on_close(hWndDlg);
    case WM_COMMAND:
        return on_command(hWndDlg, wParam);
    default:
        return FALSE;
    }
}

// The box's result says only how it was closed; nothing depends on it.
void show_about_box(HWND hWnd, HWND last_focus)
{
    // The box calls this procedure throughout its modal loop, so it may be freed only after
    // DialogBox has returned.
    const DLGPROC lpfnTmpMsgProc = MakeProcInstance(ABOUTMsgProc, hInst);
    DialogBox(hInst, "ABOUTDLG", hWnd, lpfnTmpMsgProc);
    FreeProcInstance(lpfnTmpMsgProc);
    SetFocus(last_focus);
}
