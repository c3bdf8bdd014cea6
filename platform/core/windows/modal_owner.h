// The owner of a modal box or dialog: its top-level window is disabled while the box is open.
#pragma once

#include "platform/api/types.h"

namespace core {

class ModalOwner {
public:
    explicit ModalOwner(HWND owner);
    ~ModalOwner();
    ModalOwner(const ModalOwner&) = delete;
    ModalOwner& operator=(const ModalOwner&) = delete;

private:
    HWND m_window = 0; // the top-level window this box disabled, or 0
};

} // namespace core
