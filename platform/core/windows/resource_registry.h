// The module's resources as the layer finds them: installed once by main() or by a test.
#pragma once

#include "platform/api/resources.h"

#include <string_view>

namespace core {

void install_resources(const ModuleResourceSet& resources);
// Names match without regard to letter case; null when there is no such resource.
const DialogTemplate* find_dialog_template(std::string_view name);
const MenuTemplate* find_menu_template(std::string_view name);
const IconTemplate* find_icon_template(std::string_view name);
// The image of an icon handle made by LoadIcon, or null.
const char* const* icon_image(HICON icon);

} // namespace core
