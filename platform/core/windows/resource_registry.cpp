/*
 * Keeps a pointer to one resource set in the layer state and looks up dialogs, menus and icons in
 * it by name. The lookups share one linear search and give null until a set has been installed.
 */
#include "platform/core/windows/resource_registry.h"

#include "platform/core/windows/layer_state.h"

namespace core {

namespace {
    template <typename Item>
    const Item* find_named(const std::vector<Item>* items, std::string_view name)
    {
        if (!items)
            return nullptr;
        std::string upper = upper_case(name);
        for (const Item& item : *items) {
            // Both sides are folded to upper case; with duplicate names the first item wins.
            if (upper_case(item.name) == upper)
                return &item;
        }
        return nullptr;
    }
} // namespace

// Only the address is kept, so the set must outlive the layer's use of it. A second call replaces
// the first set.
void install_resources(const ModuleResourceSet& resources) { layer().resources = &resources; }

const DialogTemplate* find_dialog_template(std::string_view name)
{
    auto* set = layer().resources;
    return find_named(set ? &set->dialogs : nullptr, name);
}

const MenuTemplate* find_menu_template(std::string_view name)
{
    auto* set = layer().resources;
    return find_named(set ? &set->menus : nullptr, name);
}

const IconTemplate* find_icon_template(std::string_view name)
{
    auto* set = layer().resources;
    return find_named(set ? &set->icons : nullptr, name);
}

} // namespace core
