// The Print Setup dialog of the common dialog library.
#pragma once

#include "platform/api/types.h"

struct PRINTDLG {
    DWORD lStructSize; // sizeof(PRINTDLG)
    HWND hwndOwner;
    HGLOBAL hDevMode; // out: a DEVMODE block the caller frees
    HGLOBAL hDevNames; // out: a DEVNAMES block the caller frees
    HDC hDC;
    DWORD Flags;
    UINT nFromPage;
    UINT nToPage;
    UINT nMinPage;
    UINT nMaxPage;
    UINT nCopies;
    HINSTANCE hInstance;
    LPARAM lCustData;
    void* lpfnPrintHook; // hooks and templates are not used
    void* lpfnSetupHook;
    LPCSTR lpPrintTemplateName;
    LPCSTR lpSetupTemplateName;
    HGLOBAL hPrintTemplate;
    HGLOBAL hSetupTemplate;
};

constexpr DWORD PD_PRINTSETUP = 0x00000040;

// The chosen printer: offsets from the block's start to NUL-terminated strings inside it.
struct DEVNAMES {
    WORD wDriverOffset;
    WORD wDeviceOffset;
    WORD wOutputOffset;
    WORD wDefault;
};

constexpr WORD DN_DEFAULTPRN = 0x0001; // the chosen printer is the default printer

constexpr int CCHDEVICENAME = 32;

// The printer's own settings; this platform keeps none beyond the device name.
struct DEVMODE {
    char dmDeviceName[CCHDEVICENAME];
    UINT dmSpecVersion;
    UINT dmDriverVersion;
    UINT dmSize;
    UINT dmDriverExtra;
    DWORD dmFields; // 0: no setting is given
};

// With PD_PRINTSETUP: shows Print Setup, application-modal, running its own loop. Non-zero when
// the user chose a printer with OK; hDevNames and hDevMode then hold new blocks (blocks passed
// in are freed first). Zero on Cancel, without PD_PRINTSETUP, or when no dialog can be shown.
BOOL PrintDlg(PRINTDLG* pd);
