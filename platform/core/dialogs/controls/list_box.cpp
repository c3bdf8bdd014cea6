// The LISTBOX class: a read-only list of lines, one of them selected at most. The lines and the
// selection live here; the native list shows them and tells the layer which line the user chose.
#include "platform/api/dialog.h"

#include "platform/core/backend/backend.h"
#include "platform/core/windows/lent_pointers.h"
#include "platform/core/windows/private_messages.h"
#include "platform/core/windows/window_classes.h"

#include <cstring>

using namespace core;

namespace {

// Line indices travel in a WPARAM, where (WPARAM)-1 means none.
constexpr std::size_t kMostLines = 0xFFFF;

// The list holds at most 0xFFFF lines, so the highest index is 0xFFFE and (WPARAM)-1 is never a
// line.
bool has_line(const Window& record, WPARAM index) { return index < record.lines.size(); }

LRESULT add_line(Window& record, LPCSTR text)
{
    if (!text)
        return LB_ERR;
    // Refusing here keeps each index clear of the value that means none.
    if (record.lines.size() >= kMostLines)
        return LB_ERRSPACE;
    record.lines.emplace_back(text);
    backend().window_changed(record, Change::Lines);
    // The index of the new line, which is the last one: the first line added returns 0.
    return static_cast<LRESULT>(record.lines.size() - 1);
}

// The selection goes with the lines, as its index would point at nothing. The one Lines change
// covers both.
void remove_lines(Window& record)
{
    record.lines.clear();
    record.selectedLine = -1;
    backend().window_changed(record, Change::Lines);
}

// An index without a line clears the selection and returns LB_ERR. Clearing on purpose with
// (WPARAM)-1 therefore returns LB_ERR as well, though it has worked.
LRESULT select_line(Window& record, WPARAM index)
{
    const int selected = has_line(record, index) ? index : -1;
    // Selecting the line already selected does not bother the back end.
    if (record.selectedLine != selected) {
        record.selectedLine = selected;
        backend().window_changed(record, Change::Selection);
    }
    return selected < 0 ? LB_ERR : selected;
}

// The message carries no buffer size, so the caller must provide LB_GETTEXTLEN plus one byte. For
// "Ding" five bytes are written, the ending zero included, and 4 is returned.
LRESULT copy_line(const Window& record, WPARAM index, LPSTR buffer)
{
    if (!has_line(record, index) || !buffer)
        return LB_ERR;
    const std::string& line = record.lines[index];
    std::memcpy(buffer, line.c_str(), line.size() + 1);
    return static_cast<LRESULT>(line.size());
}

// Counts bytes, not characters, and leaves out the ending zero.
LRESULT line_length(const Window& record, WPARAM index)
{
    return has_line(record, index) ? static_cast<LRESULT>(record.lines[index].size()) : LB_ERR;
}

} // namespace

namespace core {

LRESULT list_box_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* record = window_record(window);
    if (!record)
        return 0;
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LB_ADDSTRING:
        return add_line(*record, lent_text(lParam));
    case LB_RESETCONTENT:
        remove_lines(*record);
        return 0;
    case LB_SETCURSEL:
        return select_line(*record, wParam);
    case LB_GETCURSEL:
        // No selection is kept as -1 and reported as LB_ERR.
        return record->selectedLine < 0 ? LB_ERR : record->selectedLine;
    case LB_GETTEXT:
        return copy_line(*record, wParam, lent_buffer(lParam));
    case LB_GETTEXTLEN:
        return line_length(*record, wParam);
    case LB_GETCOUNT:
        return static_cast<LRESULT>(record->lines.size());
    case WM_LBUTTONDOWN:
    case LM_TAKE_FOCUS:
        if (record->enabled)
            SetFocus(window);
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace core
