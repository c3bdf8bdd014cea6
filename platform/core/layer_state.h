// The layer's process-wide state: windows, classes, queue, timers, focus, menus and icons.
#pragma once

#include "platform/api/resources.h"
#include "platform/api/types.h"
#include "platform/api/window.h"
#include "platform/core/menu.h"
#include "platform/core/native_input.h"
#include "platform/core/window.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core {

struct QueuedMessage {
    MSG msg {};
    KeyModifiers modifiers;
};

struct Timer {
    HWND window = 0;
    UINT id = 0;
    std::int64_t period_ms = 0;
    std::int64_t deadline_ms = 0;
};

struct WindowClass {
    std::string name;
    WNDCLASS wc {};
    std::string menuName;
    bool builtIn = false;
};

struct LayerState {
    std::map<HWND, std::unique_ptr<Window>> windows;
    HWND lastHandle = 0;
    std::vector<WindowClass> classes;
    std::deque<QueuedMessage> queue;
    bool quitPosted = false;
    int quitCode = 0;
    std::vector<Timer> timers;
    HWND focus = 0;
    KeyModifiers currentModifiers; // of the key message being handled
    std::map<HMENU, Menu> menus;
    HMENU lastMenu = 0;
    std::map<HICON, const IconTemplate*> icons;
    HICON lastIcon = 0;
    HCURSOR cursor = 0;
    std::map<int, int> boxAnswers; // message box id -> answer
    int lastBoxId = 0;
    std::map<int, std::int64_t> alertsShownAt; // open alert box id -> monotonic ms it opened at
    const ModuleResourceSet* resources = nullptr;
};

LayerState& layer();

// The next handle after `last` that is neither 0 nor in use as a key of `used`; `last` becomes it.
template <typename Handle, typename Table> Handle next_free_handle(Handle& last, const Table& used)
{
    do {
        last = static_cast<Handle>(last + 1);
    } while (last == 0 || used.contains(last));
    return last;
}

// The live record of a window, or null when the handle names none.
Window* window_record(HWND window);
bool is_descendant(HWND window, HWND ancestor);
std::string upper_case(std::string_view text);

} // namespace core
