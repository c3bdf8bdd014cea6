/*
 * Loads the print module from the executable's folder when the service is first asked for, and
 * keeps the outcome for later calls.
 */
#include "platform/qt/print_module.h"

#include "platform/system/executable_path.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

namespace qt {

namespace {

    std::string module_path()
    {
        const std::string executable = sys::executable_path();
        // For "/opt/bin/prog" this keeps "/opt/bin/". Without a slash, npos + 1 wraps to 0 and
        // only the module's file name remains.
        return executable.substr(0, executable.rfind('/') + 1) + kPrintModuleFile;
    }

    // The module stays loaded for the life of the process: Qt keeps what it registered.
    core::PrintService* load_print_service(const PrintModuleHost& host)
    {
        const std::string path = module_path();
        // RTLD_NOW makes an unresolved function fail here, where it can be reported, and not in
        // the middle of printing.
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            std::fprintf(stderr, "korvalen: printing is not available: %s\n", dlerror());
            return nullptr;
        }
        auto make = reinterpret_cast<MakePrintService>(dlsym(module, kMakePrintServiceName));
        if (make == nullptr) {
            std::fprintf(stderr, "korvalen: printing is not available: %s has no %s\n",
                path.c_str(), kMakePrintServiceName);
            return nullptr;
        }
        return make(host);
    }

} // namespace

PrintModule::PrintModule(PrintModuleHost host)
    : m_host(std::move(host))
{
}

PrintModule::~PrintModule() = default;

core::PrintService* PrintModule::service()
{
    if (!m_tried) {
        // A failed load also counts as tried: later calls return null without another attempt or
        // message.
        m_tried = true;
        m_service.reset(load_print_service(m_host));
    }
    return m_service.get();
}

} // namespace qt
