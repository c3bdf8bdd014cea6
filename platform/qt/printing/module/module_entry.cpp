// The print module's entry: the only symbol it exports.
#include "platform/qt/printing/module/qt_print_service.h"
#include "platform/qt/printing/print_module_host.h"

extern "C" __attribute__((visibility("default"))) core::PrintService* korvalen_make_print_service(
    const qt::PrintModuleHost& host)
{
    return new qt::QtPrintService(host);
}
