#include "resources/templates.h"

// Drawn by make_icon.py: an alarm clock at ten past ten, 64 x 64 pixels in 16 colours.
#include "resources/korvalen_icon.xpm"

IconTemplate main_icon_template() { return { "KORVALEN", korvalen_icon_xpm }; }
