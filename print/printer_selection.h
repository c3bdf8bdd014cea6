// The default printer: the [windows] device value of WIN.INI, read back into a printer DC and
// chosen with Print Setup.
#pragma once

#include "platform/win16.h"

#include <string>

// A DC for the default printer, or 0 when WIN.INI names none or it cannot be made. The caller
// deletes it.
HDC GetPrinterDC();

// The Print Setup command: a printer other than the default one that the user picks becomes the
// default. The focus goes back to LastWnd, the window that had it when the command came.
void DoPrintSetup(HWND LastWnd);

// The default printer's names as WIN.INI gives them, split as GetPrinterDC splits them; all
// empty when none is set.
struct DefaultPrinter {
    std::string device;
    std::string driver; // "PDF" for the PDF file printer
    std::string port; // the PDF printer's file
};
DefaultPrinter DefaultPrinterPlace();
