// What the layer tells a screen reader about its windows, from its own data: their texts, the
// order of a dialog's template and its accessibility table. Back ends show it through the
// desktop's accessibility interfaces and ask again whenever a text or a check state changes.
#pragma once

#include "platform/api/types.h"

#include <string>

namespace core {

// A window's name: the one in the template's accessibility table; else a dialog's caption; a
// button's or a static's text without its mnemonic marks; an edit's or a list box's label
// without its closing colon.
std::string accessible_name(HWND window);
// The name of one arrow of an arrow pair: "Hour up" and "Hour down" for the pair "Hour".
std::string arrow_name(HWND scrollBar, bool upperArrow);
// The static that labels an edit or a list box: the STATIC just before it in its dialog, or 0.
HWND label_of(HWND control);
// The group box that frames a control: the last group box before it in its dialog whose
// rectangle holds the control's, or 0.
HWND framing_group_box(HWND control);

} // namespace core
