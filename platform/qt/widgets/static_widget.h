// The STATIC class on Qt: text aligned left, centred or right from the top, wrapped at word
// boundaries, framed with WS_BORDER. An '&' underlines the next character as a mnemonic (the
// dialog manager handles it; Qt gets no shortcut) and "&&" shows one '&'. The mouse wheel over it
// turns the arrow pair beside it. One that is a tab stop shows the focus mark while it has the
// focus; a screen reader reads it as accessible_spin_button.h says when its template asks so.
#pragma once

#include "platform/core/windows/window.h"

class QWidget;

namespace qt {

QWidget* create_static_widget(const core::Window& record, QWidget* parent);
void show_static_text(QWidget& widget, const core::Window& record);

} // namespace qt
