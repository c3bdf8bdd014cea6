// Printing from the print module (korvalen-print.so beside the executable), loaded on the first
// use so that Qt PrintSupport is not loaded at start-up.
#pragma once

#include "platform/core/printing/print_service.h"
#include "platform/qt/printing/print_module_host.h"

#include <memory>

namespace qt {

class PrintModule {
public:
    explicit PrintModule(PrintModuleHost host);
    ~PrintModule();
    PrintModule(const PrintModule&) = delete;
    PrintModule& operator=(const PrintModule&) = delete;

    // The module's service, loaded on the first call. Null when the module cannot be loaded:
    // a box tells the user why, once, and the layer prints as without a printer.
    core::PrintService* service();

private:
    PrintModuleHost m_host;
    std::unique_ptr<core::PrintService> m_service;
    bool m_tried = false;
};

} // namespace qt
