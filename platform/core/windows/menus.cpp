// Menus from menu resources; the back end builds the native menu bar from these records.
#include "platform/api/window.h"

#include "platform/core/windows/layer_state.h"
#include "platform/core/windows/resource_registry.h"

using namespace core;

namespace {

HMENU build_menu(const std::vector<MenuItemTemplate>& items)
{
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
    const std::vector<MenuItem> items = std::move(found->second.items);
    layer().menus.erase(found);
    for (const MenuItem& item : items)
        destroy_menu(item.popup);
}
