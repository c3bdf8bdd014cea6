/*
 * Matches the modifiers exactly, then hands the key to the layer as a virtual key.
 */
#include "platform/qt/input/control_arrow_keys.h"

#include "platform/api/messages.h"
#include "platform/core/backend/native_input.h"

#include <QKeyEvent>

namespace qt {

bool is_control_arrow_key(const QKeyEvent& key)
{
    // Arrows on the numeric pad carry KeypadModifier, which would spoil the exact comparison
    // below; Alt or Meta still rules the key out.
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    return (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier))
        && (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down);
}

void post_control_arrow_key(const QKeyEvent& key)
{
    core::KeyModifiers modifiers;
    modifiers.control = true;
    modifiers.shift = (key.modifiers() & Qt::ShiftModifier) != 0;
    core::post_key(key.key() == Qt::Key_Up ? VK_UP : VK_DOWN, modifiers);
}

} // namespace qt
