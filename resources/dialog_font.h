// The font every dialog template names; the layer stands the desktop's UI font in for it.
#pragma once

#include <string_view>

constexpr std::string_view kDialogFontName = "MS Sans Serif";
constexpr int kDialogFontPoints = 8;
