#include "program/command_ids.h"
#include "resources/templates.h"

#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace {

MenuItemTemplate item(std::string_view text, UINT id) { return { text, id, MF_STRING, {} }; }

MenuItemTemplate separator() { return { "", 0, MF_SEPARATOR, {} }; }

MenuItemTemplate popup(std::string_view text, UINT flags, std::vector<MenuItemTemplate> items)
{
    return { text, 0, static_cast<UINT>(MF_POPUP | flags), std::move(items) };
}

// Items "&1" to "&5" for the commands first_id to first_id + 4.
std::vector<MenuItemTemplate> numbered_items(UINT first_id)
{
    static constexpr std::string_view kNumbers[] = { "&1", "&2", "&3", "&4", "&5" };
    std::vector<MenuItemTemplate> items;
    for (std::size_t i = 0; i < std::size(kNumbers); ++i)
        items.push_back(item(kNumbers[i], static_cast<UINT>(first_id + i)));
    return items;
}

} // namespace

// The Help popup carries MF_HELP, which puts it at the right end of the menu bar. The text after
// a tab is the item's desktop shortcut; the menu shows it and the layer makes the key choose it.
MenuTemplate main_menu_template()
{
    return {
        "KORVALEN",
        {
            popup("&File", 0,
                {
                    item("&Print Schedules\tCtrl+P", IDM_PRINT),
                    item("Print &Setup", IDM_PRINTSETUP),
                    separator(),
                    popup("&Change Program...", 0, numbered_items(IDM_CHANGE1)),
                    popup("&Delete Program...", 0, numbered_items(IDM_DELETE1)),
                    separator(),
                    item("&History...", IDM_HISTORY),
                    item("E&xit\tCtrl+Q", IDM_EXIT),
                }),
            popup("&Help", MF_HELP,
                {
                    item("&Contents\tF1", IDM_HELPCONTENTS),
                    item("&Search", IDM_HELPSEARCH),
                    item("&Help On Help", IDM_HELPONHELP),
                    separator(),
                    item("&About", IDM_ABOUT),
                }),
        },
    };
}
