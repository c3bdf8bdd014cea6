// Messages the layer posts to its own controls for native input.
#pragma once

#include "platform/api/messages.h"

namespace core {

constexpr UINT LM_TAKE_FOCUS = 0x7F00; // the user put the focus here with the mouse
constexpr UINT LM_SCROLL_ARROW = 0x7F01; // wParam: SB_LINEUP, SB_LINEDOWN or SB_ENDSCROLL

} // namespace core
