#include "print/printer_selection.h"

// The value is "device,driver,port": the device name up to the first comma, the driver name up
// to the second, the port to the end (further commas included). Blanks right after a comma are
// skipped; the others stay part of the names.
HDC GetPrinterDC()
{
    char pPrintInfo[80];
    if (GetProfileString("windows", "Device", "", pPrintInfo, sizeof pPrintInfo) == 0)
        return 0;

    char* lpPrintType = pPrintInfo;
    char* lpPrintDriver = nullptr;
    char* lpPrintPort = nullptr;
    char* lpTemp = pPrintInfo;
    while (*lpTemp != '\0') {
        if (*lpTemp == ',') {
            *lpTemp++ = '\0';
            while (*lpTemp == ' ')
                lpTemp = AnsiNext(lpTemp);
            if (lpPrintDriver == nullptr) {
                lpPrintDriver = lpTemp;
            } else {
                lpPrintPort = lpTemp;
                break;
            }
        } else {
            lpTemp = AnsiNext(lpTemp);
        }
    }
    return CreateDC(lpPrintDriver, lpPrintType, lpPrintPort, nullptr);
}
