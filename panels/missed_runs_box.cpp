#include "panels/missed_runs_box.h"

#include "program/control_ids.h"
#include "program/globals.h"

namespace {

// One box at a time: the program opens the next offer's box only once this one has closed.
struct MissedBox {
    std::string heading;
    std::vector<MissedRunLine> lines;
    std::array<bool, kEntryCount> run_now {};
    bool made = false;
};

MissedBox g_box;

std::string line_text(const MissedRunLine& line)
{
    const char* choice = line.alarm ? "missed" : g_box.run_now[line.index] ? "Run now" : "Skip";
    return std::string(TheSched[line.index].title) + ", " + line.when + ": " + choice;
}

int selected_line(HWND hWndDlg)
{
    return static_cast<int>(SendDlgItemMessage(hWndDlg, kMissedList, LB_GETCURSEL, 0, 0));
}

const MissedRunLine* selected(HWND hWndDlg)
{
    const int at = selected_line(hWndDlg);
    if (at < 0 || static_cast<std::size_t>(at) >= g_box.lines.size())
        return nullptr;
    return &g_box.lines[static_cast<std::size_t>(at)];
}

// The choice buttons serve a program's line only.
void enable_choices(HWND hWndDlg)
{
    const MissedRunLine* line = selected(hWndDlg);
    const BOOL program = line != nullptr && !line->alarm;
    EnableWindow(GetDlgItem(hWndDlg, kMissedRunNow), program);
    EnableWindow(GetDlgItem(hWndDlg, kMissedSkip), program);
}

void fill_list(HWND hWndDlg, int select)
{
    SendDlgItemMessage(hWndDlg, kMissedList, LB_RESETCONTENT, 0, 0);
    for (const MissedRunLine& line : g_box.lines)
        SendDlgItemMessage(hWndDlg, kMissedList, LB_ADDSTRING, 0, line_text(line).c_str());
    SendDlgItemMessage(hWndDlg, kMissedList, LB_SETCURSEL, static_cast<WPARAM>(select), 0);
    enable_choices(hWndDlg);
}

BOOL on_init_dialog(HWND hWndDlg)
{
    g_box.made = true;
    SetDlgItemText(hWndDlg, kMissedHeading, g_box.heading.c_str());
    int first_program = 0;
    while (static_cast<std::size_t>(first_program) < g_box.lines.size()
        && g_box.lines[static_cast<std::size_t>(first_program)].alarm)
        ++first_program;
    if (static_cast<std::size_t>(first_program) == g_box.lines.size())
        first_program = 0;
    fill_list(hWndDlg, first_program);
    SetFocus(GetDlgItem(hWndDlg, kMissedList));
    return FALSE;
}

// A choice holds for all of the entry's lines: one late run stands for all its moments. The
// focus goes back to the list, so that the arrows lead on to the next line.
void choose(HWND hWndDlg, bool run_now)
{
    if (const MissedRunLine* line = selected(hWndDlg); line != nullptr && !line->alarm) {
        g_box.run_now[line->index] = run_now;
        fill_list(hWndDlg, selected_line(hWndDlg));
    }
    SetFocus(GetDlgItem(hWndDlg, kMissedList));
}

BOOL on_command(HWND hWndDlg, WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case kMissedRunNow:
        choose(hWndDlg, true);
        break;
    case kMissedSkip:
        choose(hWndDlg, false);
        break;
    case kMissedList:
        if (HIWORD(lParam) == LBN_SELCHANGE)
            enable_choices(hWndDlg);
        break;
    case IDOK:
    case IDCANCEL:
        EndDialog(hWndDlg, 1);
        break;
    default:
        return FALSE;
    }
    return TRUE;
}

} // namespace

BOOL MISSEDMsgProc(HWND hWndDlg, UINT Message, WPARAM wParam, LPARAM lParam)
{
    switch (Message) {
    case WM_INITDIALOG:
        return on_init_dialog(hWndDlg);
    case WM_CLOSE:
        PostMessage(hWndDlg, WM_COMMAND, IDCANCEL, 0);
        return TRUE;
    case WM_COMMAND:
        return on_command(hWndDlg, wParam, lParam);
    default:
        return FALSE;
    }
}

// Escape and the window's close button keep the choices shown, as OK does: nothing that was
// not chosen runs.
MissedBoxAnswer ask_missed_runs(const std::string& heading, const std::vector<MissedRunLine>& lines)
{
    g_box = { heading, lines, {}, false };
    const DLGPROC lpfnTmpMsgProc = MakeProcInstance(MISSEDMsgProc, hInst);
    const int result = DialogBox(hInst, "MISSEDDLG", hWndMain, lpfnTmpMsgProc);
    FreeProcInstance(lpfnTmpMsgProc);
    if (result != -1)
        return { MissedBoxEnd::Answered, g_box.run_now };
    return { g_box.made ? MissedBoxEnd::TakenDown : MissedBoxEnd::NotMade, {} };
}
