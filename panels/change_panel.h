// The change panel: edits every field of entry nCurrentPgm of TheSched.
#pragma once

#include "platform/win16.h"

// Controls of the template CHANGEDLG.
constexpr int kOkButton = 301;
constexpr int kCancelButton = 302;
constexpr int kBrowseButton = 329;
constexpr int kFirstDayBox = 310; // kFirstDayBox + d is weekday d, 0 (Sunday) to 6
constexpr int kSkipNextBox = 317;
constexpr int kTitleEdit = 318;
constexpr int kProgramEdit = 319;
constexpr int kRunOnceBox = 320;
constexpr int kTimeStatic = 321;
constexpr int kHourArrows = 322;
constexpr int kMinuteArrows = 323;
constexpr int kAmButton = 324;
constexpr int kPmButton = 325;
constexpr int kAlarmOnlyBox = 326;
constexpr int kProgramLabel = 328;

BOOL CHGDSPMsgProc(HWND hWndDlg, UINT Message, WPARAM wParam, LPARAM lParam);

// Sets every control of the panel hTheWnd from entry nCurrentPgm; also used on an open panel
// whose entry has just been deleted.
void InitChangeDlg(HWND hTheWnd);
