// The test bed's own state folder: XDG_STATE_HOME points at a fresh temporary folder for the
// bed's life, so the program's run records never reach the user's, and the folder goes with
// everything in it when the bed ends.
#pragma once

#include <optional>
#include <string>

namespace headless {

class PrivateStateHome {
public:
    PrivateStateHome();
    ~PrivateStateHome();
    PrivateStateHome(const PrivateStateHome&) = delete;
    PrivateStateHome& operator=(const PrivateStateHome&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    std::optional<std::string> m_saved;
};

} // namespace headless
