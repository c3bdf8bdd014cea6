/*
 * Holds the single LayerState and the lookups that the window code makes in it. A handle becomes a
 * record through window_record, which gives null once the window is gone, so callers test the
 * result instead of keeping record pointers across calls that may destroy windows. Parents are
 * stored as handles too, and walking up a tree repeats the same lookup at each step.
 */
#include "platform/core/windows/layer_state.h"

#include "platform/api/styles.h"
#include "platform/core/windows/registry.h"

#include <algorithm>
#include <cctype>

namespace core {

LayerState& layer()
{
    static LayerState state;
    return state;
}

Window* window_record(HWND window)
{
    auto& windows = layer().windows;
    auto found = windows.find(window);
    return found == windows.end() ? nullptr : found->second.get();
}

const Window* find_window(HWND window) { return window_record(window); }

std::vector<HWND> top_level_windows()
{
    std::vector<HWND> result;
    for (auto& [handle, record] : layer().windows) {
        if (record->parent == 0)
            result.push_back(handle);
    }
    return result;
}

HWND focus_window() { return layer().focus; }

bool is_descendant(HWND window, HWND ancestor)
{
    // The walk compares parents, so a window does not count as its own descendant; it ends at a
    // top-level window or at a handle without a record.
    for (Window* record = window_record(window); record; record = window_record(record->parent)) {
        if (record->parent == ancestor)
            return true;
    }
    return false;
}

std::string upper_case(std::string_view text)
{
    std::string result(text);
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char above 127 can have.
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

bool Window::isChild() const { return (style & WS_CHILD) != 0; }

} // namespace core
