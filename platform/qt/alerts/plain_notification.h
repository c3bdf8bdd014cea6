// A notification of normal urgency that needs no answer (ShowNotification), through the
// freedesktop notification service on the session bus. It is sent without waiting for a reply:
// without a bus or a notification service nothing appears and nothing is said.
#pragma once

#include <string>

namespace qt {

void send_plain_notification(const std::string& summary, const std::string& body);

} // namespace qt
