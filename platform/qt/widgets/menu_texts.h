// Brings the texts of a main window's menu items up to date with the layer's menu record, after
// ModifyMenu. The items are found by the command each carries.
#pragma once

#include "platform/api/types.h"

class QMainWindow;

namespace qt {

void show_menu_texts(QMainWindow& window, HMENU menu);

} // namespace qt
