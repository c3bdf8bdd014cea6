/*
 * Asks whether to save, discard or keep editing before an open change panel with changes is
 * closed, and tells the caller whether it may go on.
 */
#include "app/unsaved_changes.h"

#include "panels/change_panel.h"
#include "program/globals.h"

#include <cstdio>

bool may_leave_change_panel()
{
    if (hDlgCHGDSP == 0 || !change_panel_holds_changes(hDlgCHGDSP))
        return true;
    std::snprintf(szString, sizeof szString, "Entry %d has changes that are not saved.\nSave them?",
        nCurrentPgm + 1);
    const int answer = MessageBoxLabeled(hWndMain, szString, "Korvalen",
        MB_YESNOCANCEL | MB_ICONEXCLAMATION, { "&Save", "&Discard", "&Cancel" });
    // An answer of 0 counts as Cancel, so changes are dropped only on an explicit Discard.
    if (answer == IDCANCEL || answer == 0)
        return false;
    // The box's loop runs the program's messages: the panel may have gone meanwhile.
    if (hDlgCHGDSP == 0)
        return true;
    if (answer == IDYES)
        save_change_panel(hDlgCHGDSP);
    else
        discard_change_panel();
    return true;
}
