/*
 * Resolves class names to window procedures and window kinds. Registered classes live in the layer
 * state and are searched first; the five control classes come from a fixed table and cannot be
 * unregistered. CreateWindow takes the procedure from find_class and the kind from kind_of_class,
 * so the two lookups have to agree on names.
 */
#include "platform/core/windows/window_classes.h"

#include "platform/api/window.h"

#include <array>

namespace core {

namespace {
    struct BuiltInClass {
        std::string_view name;
        WindowKind kind;
        WNDPROC proc;
    };

    // Names in this table must be upper case: the lookups fold only the name asked for, not the
    // entry.
    const std::array<BuiltInClass, 5>& built_in_classes()
    {
        static const std::array<BuiltInClass, 5> classes { {
            { "BUTTON", WindowKind::Button, button_proc },
            { "EDIT", WindowKind::Edit, edit_proc },
            { "STATIC", WindowKind::Static, static_proc },
            { "SCROLLBAR", WindowKind::ScrollBar, scroll_bar_proc },
            { "LISTBOX", WindowKind::ListBox, list_box_proc },
        } };
        return classes;
    }

    const WindowClass* built_in(std::string_view name)
    {
        // Built once, on first use, and never changed afterwards, so pointers into it stay valid.
        static std::vector<WindowClass> records = [] {
            std::vector<WindowClass> made;
            for (auto& entry : built_in_classes()) {
                WindowClass record;
                record.name = std::string(entry.name);
                record.wc.lpfnWndProc = entry.proc;
                record.builtIn = true;
                made.push_back(record);
            }
            return made;
        }();
        std::string upper = upper_case(name);
        for (auto& record : records) {
            if (record.name == upper)
                return &record;
        }
        return nullptr;
    }
} // namespace

// A pointer to a registered class must not be kept past its unregistration, which erases the
// record.
const WindowClass* find_class(std::string_view name)
{
    std::string upper = upper_case(name);
    for (auto& record : layer().classes) {
        if (upper_case(record.name) == upper)
            return &record;
    }
    return built_in(name);
}

// Only the built-in names are checked. A registered class called "Edit" would supply its own
// procedure and still make a WindowKind::Edit window; other names give a top-level window.
WindowKind kind_of_class(std::string_view name)
{
    std::string upper = upper_case(name);
    for (auto& entry : built_in_classes()) {
        if (entry.name == upper)
            return entry.kind;
    }
    return WindowKind::TopLevel;
}

} // namespace core

using namespace core;

BOOL RegisterClass(const WNDCLASS* wndClass)
{
    if (!wndClass || !wndClass->lpszClassName || !wndClass->lpfnWndProc)
        return FALSE;
    std::string upper = upper_case(wndClass->lpszClassName);
    // Only registered classes count as duplicates, so a program may register a built-in name and
    // override its procedure.
    for (auto& record : layer().classes) {
        if (upper_case(record.name) == upper)
            return FALSE;
    }
    WindowClass record;
    record.name = wndClass->lpszClassName;
    record.wc = *wndClass;
    // A menu given by number leaves menuName empty, and CreateWindow then loads no class menu.
    if (wndClass->lpszMenuName && !IsIntResource(wndClass->lpszMenuName))
        record.menuName = wndClass->lpszMenuName;
    // The record owns copies of both strings, so the caller's pointers are dropped rather than
    // left to dangle.
    record.wc.lpszClassName = nullptr;
    record.wc.lpszMenuName = nullptr;
    layer().classes.push_back(record);
    return TRUE;
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE)
{
    if (!className)
        return FALSE;
    auto& classes = layer().classes;
    std::string upper = upper_case(className);
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        if (upper_case(it->name) == upper) {
            // Windows already made keep working, since CreateWindow copied the class name and
            // procedure into their records.
            classes.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}
