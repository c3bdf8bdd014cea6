/*
 * Shows the printer setup dialog and stores the choice in the profile entry that
 * DefaultPrinterPlace and GetPrinterDC read. The dialog's result reaches take_chosen_printer
 * through the shared pd.
 */
#include "print/printer_selection.h"

#include "program/globals.h"

#include <cstdio>
#include <cstring>

namespace {

PRINTDLG pd;

// Writes the chosen printer as the system's default, unless it already is the default one.
void take_chosen_printer()
{
    const auto* lpDevNames = static_cast<const DEVNAMES*>(GlobalLock(pd.hDevNames));
    if (lpDevNames == nullptr)
        return;
    if ((lpDevNames->wDefault & DN_DEFAULTPRN) == 0) {
        // The three offsets count from the start of the block, so it must stay locked until the
        // text is composed.
        const char* block = reinterpret_cast<const char*>(lpDevNames);
        std::snprintf(szString, sizeof szString, "%s,%s,%s", block + lpDevNames->wDeviceOffset,
            block + lpDevNames->wDriverOffset, block + lpDevNames->wOutputOffset);
        WriteProfileString("windows", "device", szString);
    }
    GlobalUnlock(pd.hDevNames);
}

} // namespace

void DoPrintSetup(HWND LastWnd)
{
    std::memset(&pd, 0, sizeof pd);
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = hWndMain;
    pd.Flags = PD_PRINTSETUP;

    if (PrintDlg(&pd) != 0 && pd.hDevNames != 0)
        take_chosen_printer();

    // Freed after a cancel as well, and only once take_chosen_printer has unlocked the names.
    if (pd.hDevMode != 0)
        GlobalFree(pd.hDevMode);
    if (pd.hDevNames != 0)
        GlobalFree(pd.hDevNames);
    SetFocus(LastWnd);
}
