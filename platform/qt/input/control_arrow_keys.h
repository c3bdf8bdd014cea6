// Ctrl+Up and Ctrl+Down, with or without Shift, on any layer control go to the layer as key
// messages; no native control of the layer gives them a meaning, and a program may (the change
// panel steps its time with them). Ctrl+Left and Ctrl+Right stay with the edits' word moves.
#pragma once

class QKeyEvent;

namespace qt {

bool is_control_arrow_key(const QKeyEvent& key);
void post_control_arrow_key(const QKeyEvent& key);

} // namespace qt
