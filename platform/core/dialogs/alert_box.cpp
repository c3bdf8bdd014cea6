/*
 * Picks the words of an alert's notification and holds back keys that arrive too early, using the
 * opening times kept in the layer's state.
 */
#include "platform/core/dialogs/alert_box.h"

#include "platform/core/backend/backend.h"
#include "platform/core/windows/layer_state.h"

namespace core {

AlertNotice alert_notice(const std::string& text, const std::string& caption)
{
    const std::size_t first_end = text.find('\n');
    if (first_end == std::string::npos)
        return { caption, text };
    const std::size_t second_end = text.find('\n', first_end + 1);
    // "Reminder\nDentist\nRoom 2" gives "Dentist"; an empty second line falls back to the whole
    // text.
    std::string second = text.substr(first_end + 1,
        second_end == std::string::npos ? std::string::npos : second_end - first_end - 1);
    return { caption, second.empty() ? text : second };
}

bool message_box_takes_key(int id, bool repeat)
{
    const auto shown = layer().alertsShownAt.find(id);
    if (shown == layer().alertsShownAt.end())
        return true;
    // With the guard at 1000 ms, a press after 999 ms is refused and one after 1000 ms counts.
    return !repeat && backend().monotonic_ms() - shown->second >= kAlertKeyGuard_ms;
}

} // namespace core
