// The schedule report as the desktop print tests print it: WIN.INI naming the printer, five
// entries due every day, File > Print Schedules by keys, and the page read back from the PDF
// that comes out with pdftotext.
#pragma once

#include "tests/desktop/support/x_desktop.h"

#include <optional>
#include <string>
#include <vector>

namespace desktop {

// Writes folder/korvalen/win.ini with `device` ("name,driver,port") in [windows] and points
// XDG_CONFIG_HOME, where the program under test looks for it, at the folder while it lives.
class WinIniPrinter {
public:
    WinIniPrinter(const std::string& folder, const std::string& device);
    ~WinIniPrinter();
    WinIniPrinter(const WinIniPrinter&) = delete;
    WinIniPrinter& operator=(const WinIniPrinter&) = delete;

private:
    std::optional<std::string> m_old_config_home;
};

// Five entries due every day, hours away from now, so that the program starts none of them. One
// title is in UTF-8 and one in Latin-1; the page shows both as they are meant.
struct DailySchedule {
    std::vector<std::string> titles; // as the schedule file holds them
    std::vector<std::string> printed_titles; // in UTF-8, as the page shows them
    std::vector<std::string> times; // "hh:mmAM", as the schedule file holds them
    std::string text; // the schedule file
};
DailySchedule five_daily_entries();

// Opens File > Print Schedules with the keyboard.
void print_schedules(WindowId window);

// Checks the PDF: one page with the date line, then each entry's two lines in order.
void expect_report(const std::string& pdf_path, const DailySchedule& schedule);

} // namespace desktop
