#include "app/entry_menu_titles.h"

#include "program/command_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"

#include <string>

namespace {

// The number is the item's mnemonic. The title is shown as it reads: its '&' doubled so that
// it marks no mnemonic, a tab made a blank so that it starts no shortcut.
std::string item_text(int entry)
{
    std::string text = "&" + std::to_string(entry + 1);
    if (TheSched[entry].title[0] != '\0')
        text += ' ';
    for (const char* at = TheSched[entry].title; *at != '\0'; ++at) {
        if (*at == '&')
            text += "&&";
        else
            text += *at == '\t' ? ' ' : *at;
    }
    return text;
}

} // namespace

void show_entry_titles_in_menu()
{
    const HMENU menu = GetMenu(hWndMain);
    for (int entry = 0; entry < kEntryCount; ++entry) {
        const std::string text = item_text(entry);
        for (UINT first : { IDM_CHANGE1, IDM_DELETE1 }) {
            const auto id = static_cast<UINT>(first + entry);
            ModifyMenu(menu, id, MF_BYCOMMAND | MF_STRING, id, text.c_str());
        }
    }
}
