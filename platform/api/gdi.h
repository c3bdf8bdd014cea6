// Printer device contexts: print jobs, text metrics and text output.
#pragma once

#include "platform/api/types.h"

#include <cstdint>

// Called while the job is spooled: TRUE to go on, FALSE to cancel the job.
using ABORTPROC = BOOL (*)(HDC printer, std::int16_t code);

struct DOCINFO {
    std::int16_t cbSize;
    LPCSTR lpszDocName; // the job's name in the print queue
    LPCSTR lpszOutput; // a file to print to in place of the printer's port, or null
};

// The metrics of the device context's font, in device units.
struct TEXTMETRIC {
    int tmHeight;
    int tmAscent;
    int tmDescent;
    int tmInternalLeading;
    int tmExternalLeading;
    int tmAveCharWidth;
    int tmMaxCharWidth;
    int tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    int tmDigitizedAspectX;
    int tmDigitizedAspectY;
};

// Results of the job calls besides a positive value for success. After one of them from
// StartDoc, EndPage or EndDoc, or a cancel by the abort procedure, the job has already been
// ended and nothing of it is printed; a failed StartPage leaves the document open.
constexpr int SP_ERROR = -1;
constexpr int SP_APPABORT = -2; // the abort procedure cancelled the job
constexpr int SP_USERABORT = -3;
constexpr int SP_OUTOFDISK = -4;
constexpr int SP_OUTOFMEMORY = -5;

// Whether this system can print at all: FALSE when the platform's printing support is missing
// (the user has been told why), so that CreateDC and Print Setup fail whatever the printer.
BOOL PrintingAvailable();

// A DC for the printer: device by name and port; for the driver "PDF" the port is the file the
// job is written to. 0 when the printer cannot be opened. initData is not used.
HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR port, const void* initData);
BOOL DeleteDC(HDC dc); // a document still open is dropped, not printed

int SetAbortProc(HDC dc, ABORTPROC abortProc);
int StartDoc(HDC dc, const DOCINFO* docInfo); // a positive job id, or SP_ERROR
int StartPage(HDC dc);
int EndPage(HDC dc); // sends the page, calling the abort procedure meanwhile
int EndDoc(HDC dc); // 0 for a document that the layer has already ended

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
// Draws the first `length` bytes of text with the top of the line at y, in the DC's font. The
// output is spooled as it is drawn, so the abort procedure is called after each line.
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length);

// Procedure instances: on this platform a procedure is its own instance.
inline ABORTPROC MakeProcInstance(ABORTPROC proc, HINSTANCE) { return proc; }
inline void FreeProcInstance(ABORTPROC) { }
