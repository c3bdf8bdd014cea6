// The layer's record of a menu, built from a menu resource.
#pragma once

#include "platform/api/types.h"

#include <string>
#include <vector>

namespace core {

struct MenuItem {
    std::string text; // '&' marks the mnemonic; empty for a separator
    UINT id = 0;
    UINT flags = 0; // MF_POPUP, MF_SEPARATOR, MF_HELP
    HMENU popup = 0;
};

struct Menu {
    HMENU handle = 0;
    std::vector<MenuItem> items;
};

const Menu* find_menu(HMENU menu);
// The command item `id` of the menu or of one of its popups, or null.
const MenuItem* find_menu_item(HMENU menu, UINT id);
// Frees a menu with its popups; a window's menu goes with the window.
void destroy_menu(HMENU menu);

} // namespace core
