#include "platform/qt/help/help_viewer.h"

#include "platform/qt/help/help_text_accessible.h"
#include "platform/qt/help/help_window.h"

#include <QAccessible>

namespace qt {

// Before any help window exists, so that its text browser is never read the plain way.
HelpViewer::HelpViewer() { QAccessible::installFactory(&accessible_help_text); }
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
