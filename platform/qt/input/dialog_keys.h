// Which native key presses are dialog keys for the layer, and posting them: menu shortcuts
// (the layer turns them into their item's command), Tab, Shift+Tab, Enter, Escape, Space and
// arrows on controls that do not edit text, Alt+letter (a mnemonic unless the menu bar has it),
// and plain letters on controls that do not want characters.
#pragma once

#include "platform/api/types.h"

class QKeyEvent;
class QWidget;

namespace qt {

bool is_dialog_key(HWND control, const QWidget& receiver, const QKeyEvent& key);
// Posts the key to the layer when it is a dialog key; returns whether it was.
bool post_dialog_key(HWND control, const QWidget& receiver, const QKeyEvent& key);

} // namespace qt
