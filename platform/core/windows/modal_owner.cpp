#include "platform/core/windows/modal_owner.h"

#include "platform/api/window.h"
#include "platform/core/windows/layer_state.h"

namespace core {

namespace {
    HWND top_level_of(HWND window)
    {
        Window* record = window_record(window);
        while (record && record->isChild())
            record = window_record(record->parent);
        return record ? record->handle : 0;
    }
} // namespace

// Only a window this box disabled is enabled again: a box nested in another keeps the outer
// box's owner disabled.
ModalOwner::ModalOwner(HWND owner)
{
    HWND window = top_level_of(owner);
    if (window && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        m_window = window;
    }
}

ModalOwner::~ModalOwner()
{
    if (m_window && IsWindow(m_window))
        EnableWindow(m_window, TRUE);
}

} // namespace core
