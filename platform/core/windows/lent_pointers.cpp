#include "platform/core/windows/lent_pointers.h"

#include "platform/api/dialog.h"
#include "platform/api/window.h"

#include <vector>

using namespace core;

namespace {

struct Lent {
    LPCSTR text;
    LPSTR buffer; // null for a text that may only be read
};

// The pointers of the sends now running, the innermost last. A stand-in is its index with a mark
// in the high bits that no count, id or packed pair of small numbers has.
constexpr LPARAM kMark = 0x6C700000;
constexpr LPARAM kMarkMask = static_cast<LPARAM>(0xFFF00000);

std::vector<Lent>& lent()
{
    static std::vector<Lent> pointers;
    return pointers;
}

const Lent* lent_under(LPARAM lParam)
{
    if ((lParam & kMarkMask) != kMark)
        return nullptr;
    const auto index = static_cast<std::size_t>(lParam & ~kMarkMask);
    return index < lent().size() ? &lent()[index] : nullptr;
}

LRESULT send_lent(HWND window, UINT message, WPARAM wParam, Lent pointer)
{
    const auto index = static_cast<LPARAM>(lent().size());
    lent().push_back(pointer);
    const LRESULT result = SendMessage(window, message, wParam, kMark | index);
    lent().pop_back();
    return result;
}

} // namespace

namespace core {

LPCSTR lent_text(LPARAM lParam)
{
    const Lent* pointer = lent_under(lParam);
    return pointer ? pointer->text : nullptr;
}

LPSTR lent_buffer(LPARAM lParam)
{
    const Lent* pointer = lent_under(lParam);
    return pointer ? pointer->buffer : nullptr;
}

} // namespace core

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPCSTR text)
{
    return send_lent(window, message, wParam, { text, nullptr });
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPSTR buffer)
{
    return send_lent(window, message, wParam, { buffer, buffer });
}

LONG SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPCSTR text)
{
    return SendMessage(GetDlgItem(dialog, id), message, wParam, text);
}

LONG SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPSTR buffer)
{
    return SendMessage(GetDlgItem(dialog, id), message, wParam, buffer);
}
