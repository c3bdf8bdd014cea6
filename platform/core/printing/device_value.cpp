/*
 * Turns the text of a device value into a Printer and back; parts missing from the text stay
 * empty.
 */
#include "platform/core/printing/device_value.h"

namespace core {

namespace {

    std::string_view after_comma(std::string_view rest)
    {
        // The text starts with the comma itself, so it is never empty here.
        rest.remove_prefix(1);
        while (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
        return rest;
    }

} // namespace

std::optional<Printer> parse_device_value(std::string_view value)
{
    if (value.empty())
        return std::nullopt;
    Printer printer;
    std::size_t comma = value.find(',');
    printer.device = value.substr(0, comma);
    if (comma == std::string_view::npos)
        return printer;
    std::string_view rest = after_comma(value.substr(comma));
    comma = rest.find(',');
    printer.driver = rest.substr(0, comma);
    // For "A,B, C,D" the device is "A", the driver "B" and the port "C,D".
    if (comma != std::string_view::npos)
        printer.port = after_comma(rest.substr(comma));
    return printer;
}

std::string device_value(const Printer& printer)
{
    // The is_default mark has no place in the text, so it is lost on the way.
    return printer.device + ',' + printer.driver + ',' + printer.port;
}

} // namespace core
