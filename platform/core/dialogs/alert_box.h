// Alert boxes (MB_ALERT): what the desktop's notification says about one, and when keys may
// answer one. The back end asks; the decisions are made here, on the layer's monotonic clock.
#pragma once

#include <cstdint>
#include <string>

namespace core {

// Keys do not answer an alert box in this first stretch after it opens: a key meant for another
// program, typed as the box appears, must not answer it unseen.
constexpr std::int64_t kAlertKeyGuard_ms = 1000;

struct AlertNotice {
    std::string summary;
    std::string body;
    bool snooze = false; // a Snooze action beside the one that shows the box (MB_SNOOZE)
};

// The box's caption as the summary; as the body the second line of its text when there is one
// (the first names the kind of message, the second what it is about), otherwise the text.
AlertNotice alert_notice(const std::string& text, const std::string& caption);

// Whether a key press may answer message box `id` now; `repeat` when the key is held down. True
// for every box that is not an open alert.
bool message_box_takes_key(int id, bool repeat);

} // namespace core
