/*
 * Routes the main window's commands: two blocks of ids, one id for each entry, are tried as ranges
 * before the switch takes the single ones. Changing an entry, and in some cases deleting one,
 * first asks may_leave_change_panel; after a refusal nothing is done, yet the command still counts
 * as handled and returns 0.
 */
#include "app/menu_commands.h"

#include "app/about_box.h"
#include "app/history_box.h"
#include "app/panel_commands.h"
#include "app/unsaved_changes.h"
#include "print/print_schedule.h"
#include "print/printer_selection.h"
#include "program/command_ids.h"
#include "program/globals.h"
#include "scheduler/entry_tips.h"
#include "scheduler/run_history_failure.h"

#include <cstdint>

namespace {

// The help engine's search opens with no key filled in.
constexpr char kNoSearchKey[] = "";

// The ids of a block follow each other in entry order, so first + 2 stands for the entry at index
// 2.
bool in_range(WPARAM id, UINT first) { return id >= first && id < first + 5; }

void show_help(UINT command, std::uintptr_t data)
{
    WinHelp(hWndMain, szHelpFileName, command, data);
}

} // namespace

LRESULT on_command(HWND hWnd, WPARAM wParam, LPARAM lParam, HWND last_focus)
{
    if (in_range(wParam, IDM_CHANGE1)) {
        if (may_leave_change_panel())
            show_change_panel(static_cast<std::int16_t>(wParam - IDM_CHANGE1));
        return 0;
    }
    if (in_range(wParam, IDM_DELETE1)) {
        const auto entry = static_cast<std::int16_t>(wParam - IDM_DELETE1);
        // The open panel turns over to the deleted entry; deleting the entry it edits drops
        // its changes with the entry, unasked.
        if (hDlgCHGDSP == 0 || entry == nCurrentPgm || may_leave_change_panel())
            delete_program(entry);
        return 0;
    }
    switch (wParam) {
    case IDM_MAINDSP:
        show_list_panel();
        return 0;
    case IDM_HISTORYFAILED:
        tell_run_history_failure();
        return 0;
    case IDM_ENTRYSWITCHED:
        // This command carries its data in lParam, which the other named cases ignore.
        show_entry_tip(static_cast<int>(lParam));
        return 0;
    case IDM_HISTORY:
        show_history_box(hWnd, last_focus);
        return 0;
    case IDM_PRINT:
        PrintSchedule(hWnd);
        return 0;
    case IDM_PRINTSETUP:
        DoPrintSetup(last_focus);
        return 0;
    case IDM_EXIT:
        // Leaving by the menu goes through WM_CLOSE, so it meets the same handling as closing the
        // window.
        SendMessage(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case IDM_HELPCONTENTS:
        show_help(HELP_INDEX, 0);
        return 0;
    case IDM_HELPSEARCH:
        // HELP_PARTIALKEY expects the address of the key's text as its data, hence the cast.
        show_help(HELP_PARTIALKEY, reinterpret_cast<std::uintptr_t>(kNoSearchKey));
        return 0;
    case IDM_HELPONHELP:
        show_help(HELP_HELPONHELP, 0);
        return 0;
    case IDM_ABOUT:
        show_about_box(hWnd, last_focus);
        return 0;
    default:
        return DefWindowProc(hWnd, WM_COMMAND, wParam, lParam);
    }
}
