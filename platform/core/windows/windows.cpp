// Windows: creation, destruction, visibility, enabling, text and tip, and the default procedure.
#include "platform/api/window.h"

#include "platform/core/backend/backend.h"
#include "platform/core/kernel/utf8_text.h"
#include "platform/core/services/screen_saver_window.h"
#include "platform/core/windows/layer_state.h"
#include "platform/core/windows/registry.h"
#include "platform/core/windows/window_classes.h"
#include "platform/core/windows/window_lifecycle.h"

#include <cstring>

using namespace core;

// Copies class and arguments into a new record, announces it and only then shows it. Returns 0 for
// an unknown class, a child without a live parent, or a window that refuses WM_CREATE.
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
    int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID)
{
    if (!className)
        return 0;
    const WindowClass* windowClass = find_class(className);
    if (!windowClass)
        return 0;
    if ((style & WS_CHILD) && !window_record(parent))
        return 0;

    // The parent argument becomes either the parent of a child or the owner of any other window,
    // never both.
    Window& record = new_window_record(kind_of_class(className), (style & WS_CHILD) ? parent : 0);
    record.className = windowClass->name;
    record.proc = windowClass->wc.lpfnWndProc;
    record.owner = (style & WS_CHILD) ? 0 : parent;
    record.instance = instance;
    // The window starts hidden whatever the style asks for; ShowWindow sets the bit again, so
    // style and visible stay in step.
    record.style = style & ~WS_VISIBLE;
    record.text = windowName ? windowName : "";
    record.enabled = (style & WS_DISABLED) == 0;
    if (style & WS_CHILD) {
        // For a child the menu argument carries the control id, cut to a signed 16-bit value:
        // 0xFFFF becomes -1.
        record.id = static_cast<std::int16_t>(menu);
    } else {
        record.menu = menu;
        // The class menu is loaded only when the caller gave none.
        if (!menu && !windowClass->menuName.empty())
            record.menu = LoadMenu(windowClass->wc.hInstance, windowClass->menuName.c_str());
        record.icon = windowClass->wc.hIcon;
    }
    // A default x also discards the y passed in, and a default width discards the height.
    if (x == CW_USEDEFAULT)
        x = y = 0;
    if (width == CW_USEDEFAULT)
        width = height = 0;
    record.rect = { x, y, x + width, y + height };

    // The record must not be touched after this call, as WM_CREATE may have destroyed it; only the
    // handle is used.
    HWND handle = finish_creation(record);
    if (handle && (style & WS_VISIBLE))
        ShowWindow(handle, SW_SHOW);
    return handle;
}

// Also returns TRUE for a window already being destroyed, where destroy_tree does nothing.
BOOL DestroyWindow(HWND window)
{
    if (!window_record(window))
        return FALSE;
    destroy_tree(window);
    return TRUE;
}

BOOL IsWindow(HWND window) { return window_record(window) ? TRUE : FALSE; }

// Returns whether the window was visible before, not whether the call worked. Repeating the
// current state sends nothing.
BOOL ShowWindow(HWND window, int showCommand)
{
    Window* record = window_record(window);
    if (!record)
        return FALSE;
    bool wasVisible = record->visible;
    bool visible = showCommand != SW_HIDE;
    if (visible != wasVisible) {
        // The record changes first, so the back end and the WM_SHOWWINDOW handler both see the new
        // state.
        record->visible = visible;
        if (visible)
            record->style |= WS_VISIBLE;
        else
            record->style &= ~WS_VISIBLE;
        // This only marks the window; UpdateWindow sends the WM_PAINT.
        if (visible && record->kind == WindowKind::TopLevel)
            record->needsPaint = true;
        backend().window_changed(*record, Change::Visibility);
        // Sent last because the handler may destroy the window; the result below comes from a
        // local.
        SendMessage(window, WM_SHOWWINDOW, visible ? 1 : 0, 0);
    }
    return wasVisible ? TRUE : FALSE;
}

// Every parent up the chain must be visible too: a shown button in a hidden dialog counts as
// hidden. Owners are not followed.
BOOL IsWindowVisible(HWND window)
{
    for (Window* record = window_record(window); record; record = window_record(record->parent)) {
        if (!record->visible)
            return FALSE;
    }
    // An unknown handle skips the loop altogether, so it has to be told apart from a visible
    // window here.
    return window_record(window) ? TRUE : FALSE;
}

// Returns whether the window was disabled before: enabling a disabled window gives TRUE, and
// enabling it again gives FALSE. Children keep their own flag.
BOOL EnableWindow(HWND window, BOOL enable)
{
    Window* record = window_record(window);
    if (!record)
        return FALSE;
    bool wasDisabled = !record->enabled;
    if (record->enabled != (enable != 0)) {
        record->enabled = enable != 0;
        if (record->enabled)
            record->style &= ~WS_DISABLED;
        else
            record->style |= WS_DISABLED;
        // As in ShowWindow, flag and style are settled before anyone is told, and the record is
        // not used after the message.
        backend().window_changed(*record, Change::Enabled);
        SendMessage(window, WM_ENABLE, enable ? 1 : 0, 0);
    }
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window)
{
    Window* record = window_record(window);
    return record && record->enabled ? TRUE : FALSE;
}

// A window without a parent reports its owner, so a popup leads back to the window it was opened
// for.
HWND GetParent(HWND window)
{
    Window* record = window_record(window);
    if (!record)
        return 0;
    return record->parent ? record->parent : record->owner;
}

BOOL IsChild(HWND parent, HWND window)
{
    return parent && is_descendant(window, parent) ? TRUE : FALSE;
}

// Returns the first match in creation order among windows without a parent. A null argument
// matches anything; the class ignores letter case, but the title must match exactly.
HWND FindWindow(LPCSTR className, LPCSTR windowName)
{
    // This class is answered by FindScreenSaverWindow instead of the layer's list, and windowName
    // plays no part.
    if (className && upper_case(className) == "WINDOWSSCREENSAVERCLASS")
        return FindScreenSaverWindow();
    for (HWND handle : core::top_level_windows()) {
        Window* record = window_record(handle);
        if (className && upper_case(record->className) != upper_case(className))
            continue;
        if (windowName && record->text != windowName)
            continue;
        return handle;
    }
    return 0;
}

// Null counts as empty text. Unchanged text returns early, so the back end is not asked to update
// for nothing.
void SetWindowText(HWND window, LPCSTR text)
{
    Window* record = window_record(window);
    if (!record)
        return;
    std::string value = text ? text : "";
    if (record->text == value)
        return;
    record->text = value;
    backend().window_changed(*record, Change::Text);
}

int GetWindowText(HWND window, LPSTR buffer, int size)
{
    Window* record = window_record(window);
    if (!buffer || size <= 0)
        return 0;
    // The buffer was checked first, so even a dead window leaves the caller a terminated, empty
    // string.
    if (!record) {
        buffer[0] = '\0';
        return 0;
    }
    // One byte is reserved for the terminator: a size of 6 asks for at most 5 bytes of text. The
    // returned length leaves the terminator out.
    const int length = static_cast<int>(
        utf8::whole_character_prefix(record->text, static_cast<std::size_t>(size - 1)));
    std::memcpy(buffer, record->text.data(), static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length;
}

// Counts bytes, not characters, and a buffer for GetWindowText needs one more for the terminator.
int GetWindowTextLength(HWND window)
{
    Window* record = window_record(window);
    return record ? static_cast<int>(record->text.size()) : 0;
}

// Null or empty text removes the tip. TRUE means the window exists, even when nothing changed.
BOOL SetWindowTip(HWND window, LPCSTR text)
{
    Window* record = window_record(window);
    if (!record)
        return FALSE;
    std::string tip = text ? text : "";
    if (record->tip != tip) {
        record->tip = std::move(tip);
        backend().window_changed(*record, Change::Tip);
    }
    return TRUE;
}

BOOL SetWindowValue(HWND window, LPCSTR text)
{
    Window* record = window_record(window);
    if (!record)
        return FALSE;
    std::string value = text ? text : "";
    if (record->valueText != value) {
        record->valueText = std::move(value);
        backend().window_changed(*record, Change::Value);
    }
    return TRUE;
}

// Returns 0 for whatever it does not handle, which finish_creation takes as consent to WM_CREATE,
// since only -1 refuses.
LRESULT DefWindowProc(HWND window, UINT message, WPARAM, LPARAM)
{
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_PAINT: {
        // BeginPaint clears needsPaint, so a window that paints nothing itself does not stay
        // marked for painting.
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    default:
        return 0;
    }
}
