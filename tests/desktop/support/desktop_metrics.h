// What the desktop back end makes of dialog units and of the main window's menu bar on this
// display, measured with the back end's own font and style, so a test knows where a control is.
#pragma once

namespace desktop {

struct DesktopMetrics {
    int base_unit_x = 0; // of the dialog font: templates
    int base_unit_y = 0;
    int system_base_unit_x = 0; // of the system font: the main window
    int system_base_unit_y = 0;
    int menu_bar_height_px = 0; // for a main window of the given width with File and Help
};

DesktopMetrics desktop_metrics(int window_width_px);

} // namespace desktop
