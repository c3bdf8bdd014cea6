// The test bed's help viewer: it shows nothing and records every page asked for, and whether the
// viewer would be open.
#pragma once

#include "platform/core/help/help_service.h"

#include <string>
#include <vector>

namespace headless {

struct HelpShown {
    HWND owner = 0;
    UINT command = 0; // HELP_QUIT for a quit
    std::string file;
    std::string key;
    core::HelpRequest::Page page = core::HelpRequest::Page::Contents;
    std::string anchor;
    std::string search_keyword; // Search: the keyword the search list starts at
    bool has_document = false;
};

class RecordedHelp final : public core::HelpService {
public:
    bool show(const core::HelpRequest& request) override;
    void quit() override;

    const std::vector<HelpShown>& calls() const { return m_calls; }
    bool viewer_open() const { return m_open; }

private:
    std::vector<HelpShown> m_calls;
    bool m_open = false;
};

} // namespace headless
