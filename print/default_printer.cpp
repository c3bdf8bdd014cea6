/*
 * Splits the profile's default printer entry into device, driver and port; parts that the entry
 * lacks stay empty.
 */
#include "print/printer_selection.h"

DefaultPrinter DefaultPrinterPlace()
{
    char device[80];
    GetProfileString("windows", "Device", "", device, sizeof device);
    const std::string value = device;
    constexpr std::size_t none = std::string::npos;
    DefaultPrinter printer;
    const std::size_t first_comma = value.find(',');
    printer.device = value.substr(0, first_comma);
    if (first_comma == none)
        return printer;
    // For "HP,  drv,LPT1:" the first comma is at 2, the driver starts at 5 and the second comma is
    // at 8, so the driver is 3 characters long.
    const std::size_t driver = value.find_first_not_of(' ', first_comma + 1);
    if (driver == none)
        return printer;
    const std::size_t second_comma = value.find(',', driver);
    printer.driver = value.substr(driver, second_comma == none ? none : second_comma - driver);
    if (second_comma == none)
        return printer;
    if (const std::size_t port = value.find_first_not_of(' ', second_comma + 1); port != none)
        printer.port = value.substr(port);
    return printer;
}
