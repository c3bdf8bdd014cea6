/*
 * Translates native input into window messages on the layer's queue. Keys and characters first get
 * a target from key_target, and a key press is tried as a menu shortcut before it goes out as a
 * key message. Text, selection and geometry that the native side has already changed are written
 * to the window record before the message about them is posted, so a handler that runs later reads
 * the new state. Wheel turns are reduced to the same arrow presses and releases that post_scroll
 * sends.
 */
#include "platform/core/backend/native_input.h"

#include "platform/api/window.h"
#include "platform/core/backend/backend.h"
#include "platform/core/kernel/utf8_text.h"
#include "platform/core/windows/layer_state.h"
#include "platform/core/windows/menu_shortcuts.h"
#include "platform/core/windows/message_queue.h"
#include "platform/core/windows/private_messages.h"
#include "platform/core/windows/registry.h"

#include <algorithm>
#include <cstdlib>

namespace core {

namespace {
    // Keys go to the focused window, or to the newest shown top-level window when nothing has
    // it (never to a hidden one, such as the window that stands for the screen saver).
    HWND key_target()
    {
        if (layer().focus)
            return layer().focus;
        std::vector<HWND> tops = top_level_windows();
        for (auto top = tops.rbegin(); top != tops.rend(); ++top) {
            if (window_record(*top)->visible)
                return *top;
        }
        return 0;
    }

    // The top-level window that holds the target, whose menu a shortcut on the target chooses
    // from; 0 while that window is disabled (a modal box is open over it).
    HWND enabled_menu_window(HWND target)
    {
        Window* record = window_record(target);
        // Climbs from a control, through any nested children, to the first window that is not a
        // child; a broken parent chain ends in null and so gives 0.
        while (record && record->isChild())
            record = window_record(record->parent);
        return record && record->enabled && record->menu ? record->handle : 0;
    }

    UINT shortcut_command_for(HWND target, WPARAM virtualKey, KeyModifiers modifiers)
    {
        HWND window = enabled_menu_window(target);
        return window ? shortcut_command(window_record(window)->menu, virtualKey, modifiers) : 0;
    }

    bool is_scroll_bar(const Window* record)
    {
        return record && record->kind == WindowKind::ScrollBar;
    }

    // The arrow pair that touches a static on its left or right side, level with it.
    HWND arrow_pair_beside(const Window& display, bool right)
    {
        // Only siblings are searched, since their rectangles are compared directly with the
        // static's.
        const Window* dialog = window_record(display.parent);
        if (!dialog)
            return 0;
        // Touching: at most half a character away.
        const int reach_px = std::max(dialog->baseUnitX / 2, 1);
        // Level means the two overlap vertically by at least a pixel. With a base unit of 8 the
        // reach is 4 pixels, so a pair 0 to 4 pixels from the chosen side is taken; a negative gap
        // means it overlaps the static or lies towards the other side. The first match in child
        // order wins.
        for (HWND child : dialog->children) {
            const Window* pair = window_record(child);
            if (!is_scroll_bar(pair) || !pair->visible || pair->rect.bottom <= display.rect.top
                || pair->rect.top >= display.rect.bottom)
                continue;
            const int gap_px = right ? pair->rect.left - display.rect.right
                                     : display.rect.left - pair->rect.right;
            if (gap_px >= 0 && gap_px <= reach_px)
                return child;
        }
        return 0;
    }

    void notify_list_parent(const Window& listBox, WORD notification)
    {
        // Without LBS_NOTIFY the parent hears nothing, though the selection is still recorded by
        // the caller.
        if (!(listBox.style & LBS_NOTIFY) || !window_record(listBox.parent))
            return;
        // The parent tells controls apart by the id in wParam; lParam carries the list box in its
        // low word and the notification in its high word.
        PostMessage(listBox.parent, WM_COMMAND, static_cast<WPARAM>(listBox.id),
            MAKELONG(listBox.handle, notification));
    }

    Window* list_box_with_line(HWND listBox, int index)
    {
        Window* record = window_record(listBox);
        // The negative test has to come before the cast, which would turn -1 into a huge unsigned
        // number. An empty list refuses every index.
        if (!record || record->kind != WindowKind::ListBox || index < 0
            || static_cast<std::size_t>(index) >= record->lines.size())
            return nullptr;
        return record;
    }
} // namespace

void post_click(HWND control)
{
    if (!window_record(control))
        return;
    PostMessage(control, WM_LBUTTONDOWN, 0, 0);
    PostMessage(control, WM_LBUTTONUP, 0, 0);
}

void post_key(WPARAM virtualKey, KeyModifiers modifiers)
{
    HWND target = key_target();
    if (!target)
        return;
    // A shortcut is used up here: the window that owns the menu gets the command and the focused
    // control never sees the key.
    if (UINT id = shortcut_command_for(target, virtualKey, modifiers)) {
        post_menu_command(enabled_menu_window(target), id);
        return;
    }
    // Alt turns the key into a system key, and the flag in lParam says that Alt was down.
    UINT message = modifiers.alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    post_with_modifiers(
        target, message, virtualKey, modifiers.alt ? KF_ALTDOWN_LPARAM : 0, modifiers);
}

bool is_menu_shortcut(WPARAM virtualKey, KeyModifiers modifiers)
{
    HWND target = key_target();
    return target && shortcut_command_for(target, virtualKey, modifiers) != 0;
}

void post_char(char character, KeyModifiers modifiers)
{
    HWND target = key_target();
    if (!target)
        return;
    UINT message = modifiers.alt ? WM_SYSCHAR : WM_CHAR;
    // Without the cast through unsigned char, a byte above 127 would be sign-extended where char
    // is signed; 0xE9 has to arrive as 233.
    post_with_modifiers(target, message, static_cast<unsigned char>(character),
        modifiers.alt ? KF_ALTDOWN_LPARAM : 0, modifiers);
}

void post_menu_command(HWND window, UINT id) { PostMessage(window, WM_COMMAND, id, 0); }

void post_close(HWND window) { PostMessage(window, WM_CLOSE, 0, 0); }

void post_focus(HWND window) { PostMessage(window, LM_TAKE_FOCUS, 0, 0); }

void post_scroll(HWND scrollBar, WPARAM code) { PostMessage(scrollBar, LM_SCROLL_ARROW, code, 0); }

void post_wheel(HWND control, int x_px, int notches)
{
    const Window* record = window_record(control);
    if (record && record->kind == WindowKind::Static) {
        // The static's middle splits the two sides: at a width of 41 pixels, x 20 looks left (40 <
        // 41) and x 21 looks right (42 >= 41).
        const int width_px = record->rect.right - record->rect.left;
        control = arrow_pair_beside(*record, 2 * x_px >= width_px);
        // The control now names the arrow pair, or is 0 when none touches that side, so the
        // static's record must not be used any further.
        record = window_record(control);
    }
    if (!is_scroll_bar(record))
        return;
    const WPARAM code = notches > 0 ? SB_LINEUP : SB_LINEDOWN;
    // Each notch is a complete press and release: -3 posts SB_LINEDOWN and SB_ENDSCROLL three
    // times, and 0 posts nothing.
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        post_scroll(control, code);
        post_scroll(control, SB_ENDSCROLL);
    }
}

// The native editor keeps to the limit itself where it can; what still goes past it is cut at a
// whole character, and the editor is told to show what is kept.
void native_text_changed(HWND edit, const std::string& text)
{
    Window* record = window_record(edit);
    if (!record)
        return;
    record->text = text;
    std::size_t kept = text.size();
    // A limit of 0 means no limit. Bytes and characters are limited separately because a UTF-8
    // character can take several bytes.
    if (record->textLimitBytes > 0 && text.size() > record->textLimitBytes)
        kept = utf8::whole_character_prefix(text, record->textLimitBytes);
    if (record->textLimitCharacters > 0
        && utf8::character_count(text) > record->textLimitCharacters)
        kept = utf8::character_prefix(text, record->textLimitCharacters);
    if (kept < text.size()) {
        // The record is cut before the parent is told, so its EN_CHANGE handler reads only the
        // text that was kept. The editor is updated only when something was cut.
        record->text.resize(kept);
        backend().window_changed(*record, Change::Text);
    }
    if (Window* parent = window_record(record->parent))
        PostMessage(
            parent->handle, WM_COMMAND, static_cast<WPARAM>(record->id), MAKELONG(edit, EN_CHANGE));
}

void native_line_selected(HWND listBox, int index)
{
    Window* record = list_box_with_line(listBox, index);
    // Selecting the current line again is silent, which keeps LBN_SELCHANGE to real changes; a
    // double click has no such test and notifies each time.
    if (!record || record->selectedLine == index)
        return;
    record->selectedLine = index;
    notify_list_parent(*record, LBN_SELCHANGE);
}

void post_line_double_click(HWND listBox, int index)
{
    if (const Window* record = list_box_with_line(listBox, index))
        notify_list_parent(*record, LBN_DBLCLK);
}

void post_power_broadcast(WPARAM event)
{
    for (HWND top : top_level_windows()) {
        // Dialogs are also top-level windows but are of another kind, and are passed over.
        if (window_record(top)->kind == WindowKind::TopLevel)
            PostMessage(top, WM_POWERBROADCAST, event, 0);
    }
}

void post_time_change()
{
    for (HWND top : top_level_windows()) {
        if (window_record(top)->kind == WindowKind::TopLevel)
            PostMessage(top, WM_TIMECHANGE, 0, 0);
    }
}

void native_geometry_changed(HWND window, const RECT& rect)
{
    Window* record = window_record(window);
    if (!record)
        return;
    RECT old = record->rect;
    // The old rectangle is kept aside because both comparisons below need it after the record has
    // been overwritten.
    record->rect = rect;
    // Position and size are compared separately, so one drag can post both: moving the left edge
    // from 100 to 80 with the right edge at 500 gives a WM_MOVE to 80 and a WM_SIZE with width
    // 420.
    if (old.left != rect.left || old.top != rect.top)
        PostMessage(window, WM_MOVE, 0,
            MAKELONG(static_cast<WORD>(rect.left), static_cast<WORD>(rect.top)));
    if (old.right - old.left != rect.right - rect.left
        || old.bottom - old.top != rect.bottom - rect.top)
        PostMessage(window, WM_SIZE, 0,
            MAKELONG(static_cast<WORD>(rect.right - rect.left),
                static_cast<WORD>(rect.bottom - rect.top)));
}

// The empty message wakes the box's loop, which then sees the answer.
void message_box_answered(int id, int result)
{
    // The answer has to be stored before the wake-up is posted, or the loop could wake and find
    // nothing. A second answer with the same number replaces the first.
    layer().boxAnswers[id] = result;
    PostMessage(0, WM_NULL, 0, 0);
}

} // namespace core
