/*
 * Words where a report went from the default printer's names, and explains a failed PDF write by
 * looking at the disk. Driver decides which names count: only for the PDF file printer is port a
 * file path.
 */
#include "print/report_place.h"

#include <filesystem>
#include <system_error>

bool is_pdf_file_printer(const DefaultPrinter& printer) { return printer.driver == "PDF"; }

std::string report_place_words(const DefaultPrinter& printer)
{
    if (is_pdf_file_printer(printer))
        return "Saved to " + printer.port;
    return "Sent to printer " + printer.device;
}

std::string pdf_file_problem(const DefaultPrinter& printer)
{
    // A bare name such as report.pdf has no parent path, so the folder checked is the current one.
    const std::filesystem::path file = printer.port;
    const std::filesystem::path folder
        = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code error;
    // Passing error makes the check return false instead of throwing when the folder cannot be
    // examined.
    if (!std::filesystem::is_directory(folder, error))
        return "The folder \"" + folder.string() + "\" for the PDF file does not exist. Choose a "
            + "file in a folder that exists with File > Print Setup.";
    return "The PDF file \"" + file.string() + "\" cannot be written. Check that you may write "
        + "in its folder, or choose another file with File > Print Setup.";
}
