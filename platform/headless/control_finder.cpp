/*
 * Walks the trees of all top-level windows for a child window with the given id and picks the
 * highest handle among the matches.
 */
#include "platform/headless/control_finder.h"

#include "platform/core/windows/registry.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace headless {

HWND find_control(int id)
{
    HWND found = 0;
    for (HWND top : core::top_level_windows()) {
        // An explicit stack replaces recursion. Visiting order does not matter, because matches
        // are compared by handle: of 12 and 30, 30 wins.
        std::vector<HWND> pending { top };
        while (!pending.empty()) {
            HWND window = pending.back();
            pending.pop_back();
            const core::Window* record = core::find_window(window);
            if (!record)
                continue;
            // Windows without a parent are excluded, since their id is not a control id.
            if (record->isChild() && record->id == id && window > found)
                found = window;
            pending.insert(pending.end(), record->children.begin(), record->children.end());
        }
    }
    return found;
}

HWND require_control(int id)
{
    HWND control = find_control(id);
    if (!control)
        throw std::runtime_error("no control with id " + std::to_string(id));
    return control;
}

} // namespace headless
