// Menus from menu resources; the back end builds the native menu bar from these records.
#include "platform/api/window.h"

#include "platform/core/backend/backend.h"
#include "platform/core/windows/layer_state.h"
#include "platform/core/windows/resource_registry.h"

using namespace core;

namespace {

HMENU build_menu(const std::vector<MenuItemTemplate>& items)
{
    // The handle is taken before the popups are built, though the menu enters the table last. The
    // search starts after lastMenu, which has already moved on, so popups get other handles: a
    // first bar with two plain popups is 1, and they are 2 and 3.
    HMENU handle = next_free_handle(layer().lastMenu, layer().menus);
    Menu menu;
    menu.handle = handle;
    for (const MenuItemTemplate& item : items) {
        MenuItem made;
        made.text = std::string(item.text);
        made.id = item.id;
        made.flags = item.flags;
        if (item.flags & MF_POPUP)
            made.popup = build_menu(item.items);
        menu.items.push_back(made);
    }
    layer().menus[handle] = menu;
    return handle;
}

// The command item `id` of the menu or of one of its popups, or null.
MenuItem* find_command_item(HMENU menu, UINT id)
{
    // The result points into the stored record, so ModifyMenu can write through it; it is good
    // until that menu is destroyed.
    auto found = layer().menus.find(menu);
    if (found == layer().menus.end())
        return nullptr;
    for (MenuItem& item : found->second.items) {
        // A popup entry is searched but not matched by its own id, and a separator is passed over,
        // so an id of 0 cannot find one.
        if (item.flags & MF_POPUP) {
            if (MenuItem* inner = find_command_item(item.popup, id))
                return inner;
        } else if (!(item.flags & MF_SEPARATOR) && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

// A menu counts as holding itself, so the test works for a window's bar as well as for a popup
// deep inside it.
bool holds_menu(HMENU tree, HMENU menu)
{
    if (tree == menu)
        return true;
    const Menu* record = find_menu(tree);
    if (!record)
        return false;
    for (const MenuItem& item : record->items) {
        if (item.popup && holds_menu(item.popup, menu))
            return true;
    }
    return false;
}

} // namespace

HMENU LoadMenu(HINSTANCE, LPCSTR name)
{
    if (!name || IsIntResource(name))
        return 0;
    const MenuTemplate* found = find_menu_template(name);
    return found ? build_menu(found->items) : 0;
}

HMENU GetMenu(HWND window)
{
    Window* record = window_record(window);
    return record ? record->menu : 0;
}

BOOL ModifyMenu(HMENU menu, UINT item, UINT flags, UINT newId, LPCSTR newItem)
{
    // The one change supported is a new text for a command found by its id; a new id, other flags
    // or a null text is refused before anything is touched.
    if (flags != (MF_BYCOMMAND | MF_STRING) || newId != item || !newItem)
        return FALSE;
    MenuItem* found = find_command_item(menu, item);
    if (!found)
        return FALSE;
    found->text = newItem;
    // The caller may name a popup rather than the bar, so each window whose menu tree contains it
    // is told. Windows being destroyed are left out.
    for (auto& [handle, window] : layer().windows) {
        if (window->menu && !window->destroying && holds_menu(window->menu, menu))
            backend().menu_item_changed(*window, item);
    }
    return TRUE;
}

const MenuItem* core::find_menu_item(HMENU menu, UINT id) { return find_command_item(menu, id); }

const Menu* core::find_menu(HMENU menu)
{
    auto found = layer().menus.find(menu);
    return found == layer().menus.end() ? nullptr : &found->second;
}

void core::destroy_menu(HMENU menu)
{
    auto found = layer().menus.find(menu);
    if (found == layer().menus.end())
        return;
    // The items are moved out first because erasing the record would destroy them while their
    // popups are still needed.
    const std::vector<MenuItem> items = std::move(found->second.items);
    layer().menus.erase(found);
    // Plain items have popup 0, which is no menu's handle, so the call returns at the lookup and
    // the recursion ends.
    for (const MenuItem& item : items)
        destroy_menu(item.popup);
}
