// What the layer needs of a back end to show help. WinHelp reads and indexes the help file and
// decides what to show; the back end's viewer only shows it.
#pragma once

#include "platform/api/types.h"
#include "platform/core/help/help_document.h"

#include <memory>
#include <string>

namespace core {

struct HelpRequest {
    enum class Page {
        Contents, // the top of the help file
        Topic, // the topic at `anchor`
        Search, // the keyword search, with `key` filled in
        HelpOnHelp, // the viewer's own page on how to use it
    };
    HWND owner = 0; // the window that asked
    UINT command = 0; // the WinHelp command, for the record
    std::string file; // the help file as the caller named it
    std::string key; // HELP_KEY and HELP_PARTIALKEY
    Page page = Page::Contents;
    std::string anchor;
    // The read help file; null only for help on help when the file cannot be read.
    std::shared_ptr<const HelpDocument> document;
};

class HelpService {
public:
    virtual ~HelpService() = default;

    // Opens the viewer, or brings it up, at the page asked for; false when it cannot be shown.
    virtual bool show(const HelpRequest& request) = 0;
    // The program is done with help: the viewer closes.
    virtual void quit() = 0;
};

} // namespace core
