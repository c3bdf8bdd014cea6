// Help on Qt: one help window for the program, made at the first request and closed when the
// program is done with help.
#pragma once

#include "platform/core/help/help_service.h"

#include <memory>

namespace qt {

class HelpWindow;

class HelpViewer final : public core::HelpService {
public:
    HelpViewer();
    ~HelpViewer() override;
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    bool show(const core::HelpRequest& request) override;
    void quit() override;

private:
    std::unique_ptr<HelpWindow> m_window;
};

} // namespace qt
