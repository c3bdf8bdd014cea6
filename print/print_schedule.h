// The schedule report: the five entries of the current set, printed as one page on the default
// printer, with the Print Report box to cancel the job.
#pragma once

#include "platform/win16.h"

#include <cstdint>

extern std::int16_t bAbort; // 1 once the user has cancelled the current job
extern HWND hAbortDlgWnd; // the Print Report box of the job under way
extern HCURSOR hSaveCursor; // the cursor in force when the hourglass went up

// hWnd owns the Print Report box and the job's message boxes, and is disabled while the report
// is sent.
void PrintSchedule(HWND hWnd);

// The job's abort procedure: lets the program's waiting messages through, then says whether to
// go on (1) or stop (0).
BOOL AbortProc(HDC hPr, std::int16_t Code);
// The Print Report box's procedure: any command cancels the job.
BOOL AbortDlg(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);
