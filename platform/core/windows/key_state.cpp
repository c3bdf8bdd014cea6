// GetKeyState: the modifiers that native input recorded with the message last taken.
#include "platform/api/window.h"

#include "platform/core/windows/layer_state.h"

using namespace core;

namespace {
constexpr std::int16_t kDown = static_cast<std::int16_t>(0x8000);
} // namespace

std::int16_t GetKeyState(int virtualKey)
{
    const KeyModifiers& held = layer().currentModifiers;
    switch (virtualKey) {
    case VK_SHIFT:
        return held.shift ? kDown : 0;
    case VK_CONTROL:
        return held.control ? kDown : 0;
    case VK_MENU:
        return held.alt ? kDown : 0;
    default:
        return 0;
    }
}
