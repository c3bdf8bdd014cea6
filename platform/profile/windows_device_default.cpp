/*
 * Answers a single profile entry by walking the print service's list for the printer marked as
 * default, the first one if several are. A null section or key matches nothing, and the service is
 * not asked unless both names match.
 */
#include "platform/profile/windows_device_default.h"

#include "platform/core/printing/device_value.h"
#include "platform/core/printing/print_service.h"
#include "platform/profile/ini_text.h"

#include <string_view>

namespace profile {

namespace {

    bool names(LPCSTR name, std::string_view wanted)
    {
        return name && equal_ignoring_case(trim_blanks(name), wanted);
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
