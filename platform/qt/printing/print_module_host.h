// The print module (korvalen-print.so beside the executable) holds printing on Qt PrintSupport,
// so that the library is loaded on the first print rather than at start-up. The module links
// none of the layer: what it needs of it comes in this host.
#pragma once

#include "platform/core/printing/print_service.h"

#include <functional>
#include <optional>

class QWidget;

namespace qt {

struct PrintModuleHost {
    // The native window of a layer window, or null.
    std::function<QWidget*(HWND)> native_window_of;
    // Print Setup was answered: core::print_setup_answered.
    std::function<void(int id, std::optional<core::Printer> choice)> print_setup_answered;
};

// The module's one entry, found by kMakePrintServiceName; the caller owns the service.
using MakePrintService = core::PrintService* (*)(const PrintModuleHost& host);
inline constexpr const char* kPrintModuleFile = "korvalen-print.so";
inline constexpr const char* kMakePrintServiceName = "korvalen_make_print_service";

} // namespace qt
