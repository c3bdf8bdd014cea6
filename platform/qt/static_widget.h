// The STATIC class on Qt: a label, aligned left, centred or right, framed with WS_BORDER. An '&'
// in the text underlines the next character, as a mnemonic, without a Qt shortcut.
#pragma once

#include "platform/core/window.h"

#include <QString>

#include <string_view>

class QWidget;

namespace qt {

QWidget* create_static_widget(const core::Window& record, QWidget* parent);
void show_static_text(QWidget& widget, const core::Window& record);
// The text as rich text: "&x" becomes an underlined x and "&&" a plain '&'.
QString mnemonic_markup(std::string_view text);

} // namespace qt
