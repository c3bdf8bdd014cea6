// A copy whose panels a test clicks by dialog units: started on a set of its own, with its main
// window's client area, the dialog base units and the panel's top below the menu bar measured.
#pragma once

#include "tests/desktop/support/desktop_metrics.h"
#include "tests/desktop/support/program_fixture.h"
#include "tests/desktop/support/x_desktop.h"

#include <string>

namespace desktop {

class PanelFixture : public ProgramFixture {
protected:
    // Writes `schedule` as the copy's file and starts it on `set`.
    void start_on_set(const char* schedule, const std::string& set)
    {
        m_copy.write_schedule(schedule);
        ASSERT_NO_FATAL_FAILURE(start({ set }, "Korvalen " + set));
        m_client = window_geometry(m_window);
        const DesktopMetrics metrics = desktop_metrics(m_client.width);
        m_bx = metrics.base_unit_x;
        m_by = metrics.base_unit_y;
        m_panel_top = m_client.y + metrics.menu_bar_height_px;
    }

    ScreenRect m_client;
    int m_bx = 0, m_by = 0, m_panel_top = 0;
};

} // namespace desktop
