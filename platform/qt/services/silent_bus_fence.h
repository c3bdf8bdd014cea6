// Qt and the libraries it loads connect to the session bus on the main thread and wait for the
// bus without a limit: input methods and themes while QApplication starts, the accessibility
// bridge at the first widget. A bus that takes connections and never answers would keep the
// main window and every time check waiting for ever, so such a bus is fenced off: Qt's one
// connection to it fails at once and stays failed (no notifications, no screen saver state, no
// accessibility bus), and the programs Korvalen starts still get its address.
#pragma once

#include <optional>
#include <string>

namespace qt {

class SilentBusFence {
public:
    // Before QApplication: asks the session bus, and while it gives no answer in time, hides its
    // address from this process.
    SilentBusFence();
    // After QApplication: Qt's session connection is made while the address is hidden, and the
    // address comes back.
    void close();

private:
    bool m_silent = false;
    std::optional<std::string> m_address; // the variable's value; none when it was not set
};

} // namespace qt
