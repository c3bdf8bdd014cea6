// A top-level window's menu bar, built from the layer's menu record: one bar for all popups,
// those flagged MF_HELP at its right end. Choosing an item posts its command to the window.
#pragma once

#include "platform/api/types.h"

#include <QKeyCombination>

class QMainWindow;

namespace qt {

void build_menu_bar(QMainWindow& window, HWND handle, HMENU menu);
// Whether Alt with this key opens a popup of the window's menu bar.
bool menu_bar_mnemonic(const QMainWindow& window, QKeyCombination key);

} // namespace qt
