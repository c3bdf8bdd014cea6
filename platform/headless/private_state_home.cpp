/*
 * Swaps XDG_STATE_HOME for a new temporary folder during the object's life, then puts the old
 * environment back and deletes the folder.
 */
#include "platform/headless/private_state_home.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace headless {

PrivateStateHome::PrivateStateHome()
{
    std::string pattern
        = (std::filesystem::temp_directory_path() / "korvalen-state-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's, so pattern holds the real path afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("the test bed cannot make its state folder");
    m_path = pattern;
    // An unset variable leaves m_saved without a value, so the destructor unsets it again.
    if (const char* old = std::getenv("XDG_STATE_HOME"))
        m_saved = old;
    ::setenv("XDG_STATE_HOME", m_path.c_str(), 1);
}

PrivateStateHome::~PrivateStateHome()
{
    if (m_saved)
        ::setenv("XDG_STATE_HOME", m_saved->c_str(), 1);
    else
        ::unsetenv("XDG_STATE_HOME");
    // With an error code these calls report failure without throwing out of the destructor.
    std::error_code ignored;
    // A test may have taken the folder's rights away to see a write fail.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace headless
