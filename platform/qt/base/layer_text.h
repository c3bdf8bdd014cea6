// The layer's text as Qt shows it: UTF-8 when the bytes are valid UTF-8, else Latin-1, one
// character per byte, so that a file written in Latin-1 reads as it was meant.
#pragma once

#include <QString>

#include <string_view>

namespace qt {

QString layer_text(std::string_view bytes);

} // namespace qt
