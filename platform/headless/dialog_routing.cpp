#include "platform/headless/dialog_routing.h"

#include "platform/api/dialog.h"
#include "platform/api/window.h"
#include "platform/core/windows/registry.h"

#include <vector>

namespace headless {

namespace {

    // The dialogs that may take a message: top-level ones and those that are a top-level
    // window's children.
    std::vector<HWND> dialogs_for_messages()
    {
        std::vector<HWND> dialogs;
        for (HWND top : core::top_level_windows()) {
            const core::Window* record = core::find_window(top);
            if (record->kind == core::WindowKind::Dialog)
                dialogs.push_back(top);
            for (HWND child : record->children) {
                if (core::find_window(child)->kind == core::WindowKind::Dialog)
                    dialogs.push_back(child);
            }
        }
        return dialogs;
    }

} // namespace

bool dialog_took_message(MSG& msg)
{
    for (HWND dialog : dialogs_for_messages()) {
        if (IsWindow(dialog) && IsDialogMessage(dialog, &msg))
            return true;
    }
    return false;
}

} // namespace headless
