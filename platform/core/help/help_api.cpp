// WinHelp: reads the help file, picks the page for the command and hands it to the back end's
// help viewer. A help file that cannot be read is reported to the user in a message box.
#include "platform/api/help.h"
#include "platform/api/message_box.h"
#include "platform/api/window.h"
#include "platform/core/backend/backend.h"
#include "platform/core/help/help_service.h"

using namespace core;

namespace {

using Page = HelpRequest::Page;

std::string key_of(std::uintptr_t data)
{
    const char* key = reinterpret_cast<const char*>(data);
    return key ? key : "";
}

void report_unreadable(const HelpRequest& request, const std::string& reason)
{
    const std::string text = "Cannot open the help file " + request.file + ": " + reason
        + "\nInstall Korvalen again (./run.sh, or cmake --install) to put the help file back.";
    MessageBox(request.owner, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
}

bool is_known(UINT command)
{
    switch (command) {
    case HELP_CONTENTS:
    case HELP_CONTEXT:
    case HELP_KEY:
    case HELP_PARTIALKEY:
    case HELP_HELPONHELP:
        return true;
    default:
        return false;
    }
}

// Fills in the page for a command that needs the help file.
void choose_page(HelpRequest& request, std::uintptr_t data)
{
    const HelpDocument& document = *request.document;
    switch (request.command) {
    case HELP_CONTENTS:
        request.page = Page::Contents;
        break;
    case HELP_CONTEXT:
        // A context number the file does not know opens the contents.
        if (const HelpTopic* topic = find_context(document, static_cast<std::uint32_t>(data))) {
            request.page = Page::Topic;
            request.anchor = topic->anchor;
        }
        break;
    case HELP_KEY:
        request.key = key_of(data);
        // A key that is not a keyword opens the search with it filled in.
        if (const HelpKeyword* keyword = find_keyword(document, request.key)) {
            request.page = Page::Topic;
            request.anchor = keyword->anchor;
        } else {
            request.page = Page::Search;
        }
        break;
    case HELP_PARTIALKEY:
        request.key = key_of(data);
        request.page = Page::Search;
        break;
    }
}

} // namespace

BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, std::uintptr_t data)
{
    HelpService* service = has_backend() ? backend().help() : nullptr;
    if (command == HELP_QUIT) {
        if (service)
            service->quit();
        return TRUE;
    }
    if (!service || !is_known(command))
        return FALSE;

    HelpRequest request;
    request.owner = IsWindow(window) ? window : 0;
    request.command = command;
    request.file = helpFile ? helpFile : "";
    std::string reason;
    if (auto document = load_help_document(request.file, reason))
        request.document = std::make_shared<const HelpDocument>(std::move(*document));

    // Help on help is the viewer's own page: it needs no help file.
    if (command == HELP_HELPONHELP) {
        request.page = Page::HelpOnHelp;
        return service->show(request) ? TRUE : FALSE;
    }
    if (!request.document) {
        report_unreadable(request, reason);
        return FALSE;
    }
    choose_page(request, data);
    return service->show(request) ? TRUE : FALSE;
}
