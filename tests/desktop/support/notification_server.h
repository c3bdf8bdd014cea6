// A real notification server for a test: dunst on the current session bus (a private one, see
// session_bus.h). It runs a script for every notification it takes, which writes down what it
// received; dunstctl tells how many it still shows and picks one as a user's click would.
#pragma once

#include "tests/desktop/support/child_process.h"

#include <memory>
#include <string>
#include <vector>

namespace desktop {

struct ReceivedNotification {
    std::string app_name;
    std::string summary;
    std::string body;
    std::string urgency; // LOW, NORMAL or CRITICAL
};

class NotificationServer {
public:
    // The server keeps its files in `folder`; throws when it does not come up on the bus.
    explicit NotificationServer(const std::string& folder);

    std::vector<ReceivedNotification> received() const;
    // The notifications it shows or holds back to show, that is, not yet closed.
    int open_notifications() const;
    // Invokes the default action of the notification shown on top.
    void pick_top() const;
    // Opens the server's menu of the actions of the notifications it shows, as a user would, and
    // picks the first whose label is `label`.
    void pick_action(const std::string& label) const;

private:
    std::string m_received_folder;
    std::string m_wanted_action; // the file that tells the menu which action to pick
    std::unique_ptr<ChildProcess> m_dunst;
};

// The first of the tools a desktop test needs that is not installed, or "".
std::string missing_tool(const std::vector<std::string>& tools);

} // namespace desktop
