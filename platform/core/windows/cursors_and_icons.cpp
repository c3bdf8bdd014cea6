// Cursors are the back end's stock shapes; icons are images from the module's resources.
#include "platform/api/window.h"

#include "platform/core/backend/backend.h"
#include "platform/core/windows/layer_state.h"
#include "platform/core/windows/resource_registry.h"

using namespace core;

namespace {

constexpr HCURSOR kArrowCursor = 1;
constexpr HCURSOR kWaitCursor = 2;

} // namespace

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name)
{
    // Stock shapes are asked for with no instance and an integer resource name; a module's own
    // cursors and text names get 0.
    if (instance != 0 || !IsIntResource(name))
        return 0;
    if (name == IDC_WAIT)
        return kWaitCursor;
    if (name == IDC_ARROW)
        return kArrowCursor;
    return 0;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    // Until a cursor has been set the layer holds 0, which is reported as the arrow so that a
    // caller can hand the result back to restore it.
    HCURSOR previous = layer().cursor ? layer().cursor : kArrowCursor;
    layer().cursor = cursor;
    // Every handle but the wait cursor shows the arrow, 0 included.
    backend().set_cursor(cursor == kWaitCursor ? CursorShape::Wait : CursorShape::Arrow);
    return previous;
}

HICON LoadIcon(HINSTANCE, LPCSTR name)
{
    if (!name || IsIntResource(name))
        return 0;
    const IconTemplate* icon = find_icon_template(name);
    if (!icon)
        return 0;
    auto& state = layer();
    // A template already loaded keeps its first handle, so repeated loads do not grow the table.
    for (auto& [handle, image] : state.icons) {
        if (image == icon)
            return handle;
    }
    HICON handle = ++state.lastIcon;
    state.icons[handle] = icon;
    return handle;
}

const char* const* core::icon_image(HICON icon)
{
    auto found = layer().icons.find(icon);
    return found == layer().icons.end() ? nullptr : found->second->xpm;
}
