// The main window's place and size when it opens, in dialog units of the system font (a quarter
// of its average character width across, an eighth of its height down): room below the menu
// bar for the change panel, the larger of the two panels, at any desktop font size.
#pragma once

constexpr int kMainLeft = 59, kMainTop = 16, kMainWidth = 135, kMainHeight = 123;
