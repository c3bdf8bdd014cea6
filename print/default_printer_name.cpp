/*
 * Reads the default printer's entry and returns what precedes its first comma.
 */
#include "print/printer_selection.h"

std::string DefaultPrinterName()
{
    char device[80];
    GetProfileString("windows", "Device", "", device, sizeof device);
    const std::string value = device;
    return value.substr(0, value.find(','));
}
