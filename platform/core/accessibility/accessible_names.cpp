/*
 * Works out what a control is called from the text in its window record and the records around it.
 * accessible_name prefers a name set on the record, then falls back by window kind; for edits and
 * list boxes it goes through label_of, and arrow_name adds a direction to its result. label_of and
 * framing_group_box both rely on the order of the parent's children, so reordering them changes
 * the names and frames found here.
 */
#include "platform/core/accessibility/accessibility.h"

#include "platform/api/resources.h"
#include "platform/core/windows/layer_state.h"

#include <algorithm>

namespace core {

namespace {

    // "&Ok" reads "Ok", "Salt && pepper" reads "Salt & pepper".
    std::string without_mnemonic_marks(const std::string& text)
    {
        std::string plain;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A lone mark at the very end is kept, as it has no character to point at: "Save &"
            // stays unchanged. Of a pair, the first is skipped and the second copied.
            if (text[i] == '&' && i + 1 < text.size())
                ++i;
            plain += text[i];
        }
        return plain;
    }

    std::string without_closing_colon(std::string label)
    {
        // Colons and spaces go in any mix, so "Name : " becomes "Name"; a label of nothing else
        // ends up empty.
        while (!label.empty() && (label.back() == ':' || label.back() == ' '))
            label.pop_back();
        return label;
    }

    // The dialog's controls before `control`, nearest last; empty for a window that is no child.
    std::vector<HWND> controls_before(const Window& control)
    {
        const Window* parent = window_record(control.parent);
        if (!parent)
            return {};
        const std::vector<HWND>& controls = parent->children;
        auto at = std::find(controls.begin(), controls.end(), control.handle);
        return { controls.begin(), at };
    }

    bool is_group_box(const Window& record)
    {
        // Button types are numbers sharing the low style bits, not single flags, so the mask must
        // come before the comparison.
        return record.kind == WindowKind::Button && (record.style & BS_TYPEMASK) == BS_GROUPBOX;
    }

    bool holds(const RECT& outer, const RECT& inner)
    {
        // Shared edges count as inside.
        return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
            && inner.bottom <= outer.bottom;
    }

} // namespace

std::string accessible_name(HWND window)
{
    const Window* record = window_record(window);
    if (!record)
        return {};
    if (record->accessible && !record->accessible->name.empty())
        return std::string(record->accessible->name);
    switch (record->kind) {
    case WindowKind::TopLevel:
    case WindowKind::Dialog:
        return record->text;
    case WindowKind::Button:
    case WindowKind::Static:
        return without_mnemonic_marks(record->text);
    case WindowKind::Edit:
    case WindowKind::ListBox:
        // An edit's own text is what the user typed, so the name comes from its label instead:
        // "&File name:" gives "File name".
        if (HWND label = label_of(window))
            return without_closing_colon(without_mnemonic_marks(window_record(label)->text));
        return {};
    case WindowKind::ScrollBar:
        return {};
    }
    return {};
}

std::string arrow_name(HWND scrollBar, bool upperArrow)
{
    const Window* record = window_record(scrollBar);
    if (!record)
        return {};
    const bool vertical = (record->style & SBS_VERT) != 0;
    const char* arrow = vertical ? (upperArrow ? "up" : "down") : (upperArrow ? "left" : "right");
    std::string name = accessible_name(scrollBar);
    // A vertical bar named "Volume" gives "Volume up" and "Volume down"; without a name the
    // direction stands alone.
    return name.empty() ? arrow : name + ' ' + arrow;
}

HWND label_of(HWND control)
{
    const Window* record = window_record(control);
    if (!record || (record->kind != WindowKind::Edit && record->kind != WindowKind::ListBox))
        return 0;
    std::vector<HWND> before = controls_before(*record);
    // Only the child directly before the control can label it; a static further back, with another
    // control between, does not count.
    if (before.empty() || window_record(before.back())->kind != WindowKind::Static)
        return 0;
    return before.back();
}

HWND framing_group_box(HWND control)
{
    const Window* record = window_record(control);
    if (!record)
        return 0;
    std::vector<HWND> before = controls_before(*record);
    // Searching backwards makes the nearest earlier box win when several hold the control, as with
    // nested boxes created outermost first.
    for (auto at = before.rbegin(); at != before.rend(); ++at) {
        const Window* candidate = window_record(*at);
        if (is_group_box(*candidate) && holds(candidate->rect, record->rect))
            return *at;
    }
    return 0;
}

} // namespace core
