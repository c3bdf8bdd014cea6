// Brings one item of a main window's menu bar up to date with the layer's menu record, after
// ModifyMenu. The item is found by the command it carries.
#pragma once

#include "platform/api/types.h"

class QMainWindow;

namespace qt {

void show_menu_item_text(QMainWindow& window, HMENU menu, UINT id);

} // namespace qt
