/*
 * Runs a modal window that lists the history of set nSchedule as the file holds it when the window
 * opens; later runs do not appear until it is opened again. A failed read or an empty history
 * becomes a line of the list, so the window opens in these cases too. The ways to close it meet in
 * on_command, where the window's own close arrives as a posted IDCANCEL.
 */
#include "app/history_box.h"

#include "app/center.h"
#include "program/control_ids.h"
#include "program/globals.h"
#include "scheduler/run_history.h"
#include "scheduler/run_record_words.h"

#include <cstring>
#include <string>

namespace {

// Every record the set's file keeps between two trims.
constexpr std::size_t kShownRecords = kKeptRunRecords + kRunRecordTrimSlack;

void add_line(HWND hWndDlg, const std::string& line)
{
    SendDlgItemMessage(hWndDlg, kHistoryList, LB_ADDSTRING, 0, line.c_str());
}

// A history that cannot be read says why in the list itself, where the user looks for it.
void fill_list(HWND hWndDlg)
{
    const RunHistoryRead history = read_run_history(szIniFile, nSchedule, kShownRecords);
    if (!history.read) {
        add_line(hWndDlg,
            "The history cannot be read from " + history.path + ": "
                + std::strerror(history.error_number));
        return;
    }
    if (history.records.empty()) {
        add_line(hWndDlg, "No runs of this set are recorded yet.");
        return;
    }
    for (const RunRecord& record : history.records)
        add_line(hWndDlg, history_line(record));
    // Reached only with at least one record, so there is a first line to select; the two messages
    // above stay unselected.
    SendDlgItemMessage(hWndDlg, kHistoryList, LB_SETCURSEL, 0, 0);
}

BOOL on_init_dialog(HWND hWndDlg)
{
    SetWindowText(hWndDlg, ("History of set " + std::to_string(nSchedule)).c_str());
    fill_list(hWndDlg);
    cwCenter(hWndDlg, 0);
    return TRUE;
}

BOOL on_command(HWND hWndDlg, WPARAM wParam)
{
    // Enter and Esc can arrive as IDOK and IDCANCEL, so the keys close the window as its button
    // does. Other ids are taken and change nothing.
    if (wParam == kHistoryCloseButton || wParam == IDOK || wParam == IDCANCEL)
        EndDialog(hWndDlg, 0);
    return TRUE;
}

BOOL on_close(HWND hWndDlg)
{
    PostMessage(hWndDlg, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}

} // namespace

BOOL HISTORYMsgProc(HWND hWndDlg, UINT Message, WPARAM wParam, LPARAM /*lParam*/)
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

void show_history_box(HWND hWnd, HWND last_focus)
{
    const DLGPROC lpfnTmpMsgProc = MakeProcInstance(HISTORYMsgProc, hInst);
    DialogBox(hInst, "HISTORYDLG", hWnd, lpfnTmpMsgProc);
    FreeProcInstance(lpfnTmpMsgProc);
    // The focus can go back only after DialogBox has returned, since the owner is disabled while
    // the box is open.
    SetFocus(last_focus);
}
