// The private profile functions over the profile store.
#include "platform/api/profile.h"

#include "platform/core/kernel/utf8_text.h"
#include "platform/profile/ini_text.h"
#include "platform/profile/profile_store.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

// A value holding a NUL byte (a damaged file) reads as far as the NUL.
std::string_view as_c_string(std::string_view text) { return text.substr(0, text.find('\0')); }

// The default may be the destination buffer itself, so the copy allows overlap. A cut keeps whole
// UTF-8 characters; text that is not UTF-8 is cut by bytes.
int copy_cut(std::string_view text, LPSTR buffer, int size)
{
    std::size_t count = utf8::whole_character_prefix(text, static_cast<std::size_t>(size - 1));
    std::memmove(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

std::string_view default_text(LPCSTR defaultValue)
{
    std::string_view text = defaultValue ? defaultValue : "";
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Optional sign and decimal digits after leading blanks; anything else ends the number.
UINT parse_profile_int(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && profile::is_blank(text[i]))
        ++i;
    bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    std::uint32_t magnitude = 0; // wraps like the 16-bit result it ends in
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = magnitude * 10 + static_cast<std::uint32_t>(text[i] - '0');
    return static_cast<UINT>(negative ? 0u - magnitude : magnitude);
}

// The value, valid until the thread's next read; none for a missing file, section or key.
std::optional<std::string_view> read_value(LPCSTR section, LPCSTR key, LPCSTR fileName)
{
    // Kept from read to read, so that a burst of reads allocates nothing.
    thread_local std::string value;
    if (!section || !key || !fileName
        || !profile::read_profile_value(
            fileName, profile::trim_blanks(section), profile::trim_blanks(key), value))
        return std::nullopt;
    return value;
}

} // namespace

int GetPrivateProfileString(
    LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size, LPCSTR fileName)
{
    if (!buffer || size <= 0)
        return 0;
    std::optional<std::string_view> value = read_value(section, key, fileName);
    return copy_cut(value ? as_c_string(*value) : default_text(defaultValue), buffer, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName)
{
    std::optional<std::string_view> value = read_value(section, key, fileName);
    return value ? parse_profile_int(as_c_string(*value)) : static_cast<UINT>(defaultValue);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName)
{
    if (!section || !fileName)
        return FALSE;
    profile::IniEdit edit { std::string(profile::trim_blanks(section)), std::nullopt,
        std::nullopt };
    if (key)
        edit.key = std::string(profile::trim_blanks(key));
    if (key && value)
        edit.value = std::string(value);
    return profile::write_profile(fileName, std::move(edit)) == 0 ? TRUE : FALSE;
}
