#include "platform/profile/win_ini.h"

#include "platform/api/profile.h"
#include "platform/core/kernel/user_folders.h"
#include "platform/profile/ini_text.h"
#include "platform/profile/profile_store.h"
#include "platform/profile/windows_device_default.h"

#include <filesystem>
#include <system_error>

namespace profile {

std::string win_ini_directory() { return kernel::config_directory(); }

std::string win_ini_path() { return win_ini_directory() + "/win.ini"; }

} // namespace profile

int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size)
{
    const std::string path = profile::win_ini_path();
    // The printers are asked for their default only when the file does not answer itself.
    std::optional<std::string> device;
    std::string value;
    if (section && key
        && !profile::read_profile_value(
            path, profile::trim_blanks(section), profile::trim_blanks(key), value))
        device = profile::windows_device_default(section, key);
    return GetPrivateProfileString(
        section, key, device ? device->c_str() : defaultValue, buffer, size, path.c_str());
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value)
{
    // A directory that cannot be made makes the write itself fail, with nothing written.
    std::error_code ignored;
    std::filesystem::create_directories(profile::win_ini_directory(), ignored);
    return WritePrivateProfileString(section, key, value, profile::win_ini_path().c_str());
}
