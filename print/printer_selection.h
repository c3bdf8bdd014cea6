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

// The default printer's device name as WIN.INI gives it, the text before the first comma; empty
// when none is set.
std::string DefaultPrinterName();
