// The [windows] device value of WIN.INI: "device,driver,port".
#pragma once

#include "platform/core/printing/print_service.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

// Splits at the first two commas, skipping blanks after each; the port keeps further commas.
// None for an empty value.
std::optional<Printer> parse_device_value(std::string_view value);
std::string device_value(const Printer& printer);

} // namespace core
