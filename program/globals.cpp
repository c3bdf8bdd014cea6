/*
 * Defines the shell's shared buffers and handles; static storage starts the buffers as empty
 * strings, before any code fills them.
 */
#include "program/globals.h"

char szAppName[kAppNameSize];
char szWinTitle[kWinTitleSize];
char szIniFile[kPathSize];
char szHelpFileName[kPathSize];
char szString[kScratchSize];

HINSTANCE hInst = 0;
HWND hWndMain = 0;
HCURSOR hHourGlass = 0;
DLGPROC lpfnMAINDSPMsgProc = nullptr;
DLGPROC lpfnCHGDSPMsgProc = nullptr;
HWND hDlgMAINDSP = 0;
HWND hDlgCHGDSP = 0;

bool bSaveFailureTold = false;

std::int16_t nCurrentPgm = 0;
