// Moving through a dialog's controls: tab stops, groups, mnemonics.
#include "platform/api/dialog.h"

#include "platform/api/resources.h"
#include "platform/core/backend/backend.h"
#include "platform/core/dialogs/dialog_internal.h"

#include <cctype>

using namespace core;

namespace {

bool is_tab_stop(const Window& record)
{
    return (record.style & WS_TABSTOP) && can_take_focus(record);
}

// Gives controls.size() when the control is not in the list; callers test for that before they use
// the result as an index.
std::size_t index_of(const std::vector<HWND>& controls, HWND control)
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i] == control)
            return i;
    }
    return controls.size();
}

bool same_group(const std::vector<HWND>& controls, std::size_t a, std::size_t b)
{
    return group_start(controls, a) == group_start(controls, b);
}

// Tabbing into a group of radio buttons lands on its checked one.
HWND checked_radio_of_group(const std::vector<HWND>& controls, std::size_t index)
{
    std::size_t start = group_start(controls, index);
    std::size_t end = group_end(controls, index);
    // The checked button need not be a tab stop itself, only able to take the focus. With no such
    // button in the group, the tab stop at `index` is kept.
    for (std::size_t i = start; i < end; ++i) {
        Window* record = window_record(controls[i]);
        if (is_auto_radio(*record) && record->check && can_take_focus(*record))
            return controls[i];
    }
    return controls[index];
}

} // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    Window* record = window_record(dialog);
    if (!record || record->children.empty())
        return 0;
    const std::vector<HWND>& controls = record->children;
    std::size_t count = controls.size();
    std::size_t from = index_of(controls, control);
    bool fromRadio = from < count && is_auto_radio(*window_record(controls[from]));
    // A control that is not a child of this dialog, such as 0, starts the walk just outside the
    // list: forward from count - 1 the first step gives 0, backward from 0 it gives count - 1.
    if (from == count)
        from = previous ? 0 : count - 1;
    for (std::size_t step = 1; step <= count; ++step) {
        // Adding count before subtracting keeps the unsigned index from going below zero. With 4
        // controls and from 1, going back visits 0, 3, 2 and last 1 itself, so a lone tab stop is
        // its own successor.
        std::size_t i = previous ? (from + count - step % count) % count : (from + step) % count;
        Window* candidate = window_record(controls[i]);
        if (!is_tab_stop(*candidate))
            continue;
        // Tab leaves a radio group as a whole: the other radio buttons of the starting group are
        // passed over, though not the starting one, which the last step may reach again.
        if (fromRadio && i != from && is_auto_radio(*candidate) && same_group(controls, i, from))
            continue;
        if (is_auto_radio(*candidate))
            return checked_radio_of_group(controls, i);
        return controls[i];
    }
    return 0;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    Window* record = window_record(dialog);
    if (!record)
        return 0;
    const std::vector<HWND>& controls = record->children;
    std::size_t at = index_of(controls, control);
    if (at == controls.size())
        return 0;
    std::size_t start = group_start(controls, at);
    std::size_t size = group_end(controls, at) - start;
    std::size_t offset = at - start;
    // The walk wraps inside the group. For a group at 3 to 5 and a control at 5, offset is 2 and
    // one step forward gives 3 + 3 % 3 = 3.
    for (std::size_t step = 1; step <= size; ++step) {
        std::size_t i
            = start + (previous ? (offset + size - step % size) % size : (offset + step) % size);
        if (can_take_focus(*window_record(controls[i])))
            return controls[i];
    }
    return control;
}

namespace core {

// A static takes the focus only as a tab stop: a value display that the user steps.
bool can_take_focus(const Window& record)
{
    if (!record.visible || !record.enabled)
        return false;
    if (record.kind == WindowKind::Static)
        return (record.style & WS_TABSTOP) != 0;
    return !(record.kind == WindowKind::Button && (record.style & BS_TYPEMASK) == BS_GROUPBOX);
}

// The control with WS_GROUP opens its group. If only 0 and 3 carry it, index 2 gives 0 and index 4
// gives 3; with no mark before it, a group starts at 0.
std::size_t group_start(const std::vector<HWND>& controls, std::size_t index)
{
    while (index > 0 && !(window_record(controls[index])->style & WS_GROUP))
        --index;
    return index;
}

// One past the last control of the group, so the range is half open and holds at least `index`
// itself.
std::size_t group_end(const std::vector<HWND>& controls, std::size_t index)
{
    std::size_t end = index + 1;
    while (end < controls.size() && !(window_record(controls[end])->style & WS_GROUP))
        ++end;
    return end;
}

void focus_by_keyboard(HWND control)
{
    SetFocus(control);
    // Looked up after SetFocus and checked against GetFocus, so the text is selected only in an
    // edit control that still exists and really got the focus.
    Window* record = window_record(control);
    if (record && record->kind == WindowKind::Edit && GetFocus() == control)
        backend().window_changed(*record, Change::SelectAll);
}

char mnemonic_of(const std::string& text)
{
    // A doubled & stands for a plain one and is skipped as a pair: "Save && E&xit" gives X.
    // Stopping one short of the end ignores a trailing & and copes with empty text.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
        }
    }
    return 0;
}

char mnemonic_of(const Window& control)
{
    if (char letter = mnemonic_of(control.text))
        return letter;
    if (control.accessible && control.accessible->mnemonic)
        return static_cast<char>(
            std::toupper(static_cast<unsigned char>(control.accessible->mnemonic)));
    return 0;
}

HWND default_push_button(HWND dialog)
{
    Window* record = window_record(dialog);
    if (!record)
        return 0;
    for (HWND child : record->children) {
        Window* control = window_record(child);
        if (control->kind == WindowKind::Button
            && (control->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return child;
    }
    return 0;
}

bool is_push_button(const Window& record)
{
    // The button type is a number in the low style bits, not a set of flags, so it is masked out
    // and compared whole.
    DWORD type = record.style & BS_TYPEMASK;
    return record.kind == WindowKind::Button && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

bool is_auto_radio(const Window& record)
{
    return record.kind == WindowKind::Button && (record.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

} // namespace core
