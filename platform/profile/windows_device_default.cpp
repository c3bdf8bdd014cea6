#include "platform/profile/windows_device_default.h"

#include "platform/core/device_value.h"
#include "platform/core/print_service.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace profile {

namespace {

    bool names(LPCSTR name, std::string_view wanted)
    {
        if (!name)
            return false;
        std::string_view text(name);
        const std::size_t first = text.find_first_not_of(' ');
        if (first == std::string_view::npos)
            return false;
        text = text.substr(first, text.find_last_not_of(' ') - first + 1);
        return std::equal(text.begin(), text.end(), wanted.begin(), wanted.end(),
            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    }

} // namespace

std::optional<std::string> windows_device_default(LPCSTR section, LPCSTR key)
{
    if (!names(section, "windows") || !names(key, "device"))
        return std::nullopt;
    core::PrintService* service = core::print_service();
    if (!service)
        return std::nullopt;
    for (const core::Printer& printer : service->printers()) {
        if (printer.is_default)
            return core::device_value(printer);
    }
    return std::nullopt;
}

} // namespace profile
