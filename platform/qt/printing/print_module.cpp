#include "platform/qt/printing/print_module.h"

#include "platform/system/executable_path.h"

#include <QApplication>
#include <QMessageBox>

#include <dlfcn.h>

#include <string>

namespace qt {

namespace {

    std::string module_path()
    {
        const std::string executable = sys::executable_path();
        return executable.substr(0, executable.rfind('/') + 1) + kPrintModuleFile;
    }

    // Told once, without blocking, above the window the user printed from: the layer's print
    // calls then fail as without a printer.
    void tell_printing_is_not_available(const std::string& why)
    {
        auto* box = new QMessageBox(QMessageBox::Warning, "Korvalen", "Printing is not available.",
            QMessageBox::Ok, QApplication::activeWindow());
        box->setEscapeButton(QMessageBox::Ok);
        box->setInformativeText(QString::fromStdString(
            why + "\nInstall Korvalen again to print (cmake --install, or ./run.sh)."));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    }

    // The module stays loaded for the life of the process: Qt keeps what it registered.
    core::PrintService* load_print_service(const PrintModuleHost& host)
    {
        const std::string path = module_path();
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            tell_printing_is_not_available(dlerror());
            return nullptr;
        }
        auto make = reinterpret_cast<MakePrintService>(dlsym(module, kMakePrintServiceName));
        if (make == nullptr) {
            tell_printing_is_not_available(path + " is not Korvalen's print module.");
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
        m_tried = true;
        m_service.reset(load_print_service(m_host));
    }
    return m_service.get();
}

} // namespace qt
