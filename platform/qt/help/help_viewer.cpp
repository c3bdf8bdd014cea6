#include "platform/qt/help/help_viewer.h"

#include "platform/qt/help/help_window.h"

namespace qt {

HelpViewer::HelpViewer() = default;
HelpViewer::~HelpViewer() = default;

bool HelpViewer::show(const core::HelpRequest& request)
{
    if (!m_window)
        m_window = std::make_unique<HelpWindow>();
    m_window->show_request(request);
    return true;
}

void HelpViewer::quit() { m_window.reset(); }

} // namespace qt
