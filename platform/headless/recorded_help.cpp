/*
 * Appends a record for every show and quit, in one list that keeps their order, and tracks whether
 * a viewer would be open.
 */
#include "platform/headless/recorded_help.h"

#include "platform/api/help.h"

namespace headless {

bool RecordedHelp::show(const core::HelpRequest& request)
{
    HelpShown shown { request.owner, request.command, request.file, request.key, request.page,
        request.anchor, {}, request.document != nullptr };
    // Only a search with a document looks up a starting keyword; if none is found, search_keyword
    // stays empty.
    if (request.page == core::HelpRequest::Page::Search && request.document) {
        if (const core::HelpKeyword* start = core::search_start(*request.document, request.key))
            shown.search_keyword = start->keyword;
    }
    m_calls.push_back(std::move(shown));
    m_open = true;
    return true;
}

void RecordedHelp::quit()
{
    HelpShown shown;
    shown.command = HELP_QUIT;
    m_calls.push_back(std::move(shown));
    m_open = false;
}

} // namespace headless
