// What the user is told of where a report went, and why the PDF file printer could not take it.
#pragma once

#include "print/printer_selection.h"

#include <string>

bool is_pdf_file_printer(const DefaultPrinter& printer);

// "Sent to printer Office", or for the PDF file printer "Saved to /home/me/report.pdf".
std::string report_place_words(const DefaultPrinter& printer);

// Why the PDF file printer cannot write its file, in a sentence that names the folder or the
// file and what to do.
std::string pdf_file_problem(const DefaultPrinter& printer);
