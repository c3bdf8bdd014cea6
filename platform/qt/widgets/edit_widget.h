// The EDIT class on Qt: a QLineEdit edits the text natively and reports each edit to the layer.
// Without ES_AUTOHSCROLL the box takes no character that would not fit in it; with a limit
// (EM_LIMITTEXT) it takes no more bytes of whole characters than the limit.
#pragma once

#include "platform/core/windows/window.h"

class QWidget;

namespace qt {

QWidget* create_edit_widget(const core::Window& record, QWidget* parent);
void show_edit_text(QWidget& widget, const core::Window& record);
void show_edit_limit(QWidget& widget, const core::Window& record);
void select_edit_text(QWidget& widget);

} // namespace qt
