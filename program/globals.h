// Process-wide globals of the application shell, one set per running copy.
#pragma once

#include "platform/win16.h"

#include <cstdint>

constexpr int kAppNameSize = 120;
constexpr int kWinTitleSize = 30;
constexpr int kPathSize = 151;
constexpr int kScratchSize = 2048;

extern char szAppName[kAppNameSize];
extern char szWinTitle[kWinTitleSize];
extern char szIniFile[kPathSize];
extern char szHelpFileName[kPathSize];
extern char szString[kScratchSize];

extern HINSTANCE hInst;
extern HWND hWndMain;
extern HCURSOR hHourGlass;
extern DLGPROC lpfnMAINDSPMsgProc;
extern DLGPROC lpfnCHGDSPMsgProc;
extern HWND hDlgMAINDSP;
extern HWND hDlgCHGDSP;

// Set once the user has been told that the schedule file cannot be saved; cleared by the next
// save that succeeds, so that each run of failures is told once.
extern bool bSaveFailureTold;

// Index 0 to 4 of the entry being changed or last deleted; the list panel focuses its box.
extern std::int16_t nCurrentPgm;
