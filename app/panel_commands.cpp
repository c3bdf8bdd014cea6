/*
 * Swaps the list panel and the change panel in the main window by destroying one and creating the
 * other. The handles hDlgMAINDSP and hDlgCHGDSP tell which is open, 0 meaning none, and
 * nCurrentPgm holds the entry being worked on, counted from 0. delete_program reads the same
 * handles to refresh the panel that shows the entry it reset.
 */
#include "app/panel_commands.h"

#include "app/entry_menu_titles.h"
#include "panels/change_panel.h"
#include "panels/main_panel.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "scheduler/entry_tips.h"

#include <cstdio>

void destroy_panel(HWND& panel)
{
    if (panel == 0)
        return;
    DestroyWindow(panel);
    panel = 0;
}

// A panel that cannot be made leaves the client area empty until a later command; the handle
// is 0 then and nothing is shown.
void show_list_panel()
{
    // The list panel's handle is overwritten next without a destroy, so callers must have none
    // open.
    destroy_panel(hDlgCHGDSP);
    hDlgMAINDSP = CreateDialog(hInst, "MAINDLG", hWndMain, lpfnMAINDSPMsgProc);
    show_entry_tips();
    show_entry_titles_in_menu();
}

void show_change_panel(std::int16_t entry)
{
    // Set before CreateDialog, which initialises the panel before it returns and is passed no
    // entry number.
    nCurrentPgm = entry;
    destroy_panel(hDlgMAINDSP);
    destroy_panel(hDlgCHGDSP);
    hDlgCHGDSP = CreateDialog(hInst, "CHANGEDLG", hWndMain, lpfnCHGDSPMsgProc);
}

void delete_program(std::int16_t entry)
{
    nCurrentPgm = entry;
    SCHED_S& deleted = TheSched[nCurrentPgm];
    deleted = SCHED_S {};
    deleted.hour = 1;
    forget_last_turn(deleted);
    std::snprintf(deleted.title, sizeof deleted.title, "Program %d", nCurrentPgm + 1);

    if (hDlgMAINDSP != 0) {
        SetDlgItemText(hDlgMAINDSP, kFirstProgramBox + nCurrentPgm, deleted.title);
        CheckDlgButton(
            hDlgMAINDSP, kFirstProgramBox + nCurrentPgm, static_cast<UINT>(deleted.enabled));
        show_entry_tip(nCurrentPgm);
    } else if (hDlgCHGDSP != 0) {
        InitChangeDlg(hDlgCHGDSP);
    }
    show_entry_titles_in_menu();
    SaveSchedule();
}
