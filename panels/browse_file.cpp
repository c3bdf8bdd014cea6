#include "panels/browse_file.h"

#include <cstdio>
#include <cstring>

char szNewFileName[kNewFileNameSize];

namespace {

void report_dialog_error(HWND hWnd, DWORD error)
{
    char szErrMsg[50] = "GetOpenFileName returned Error #";
    char szCode[12];
    std::snprintf(szCode, sizeof szCode, "%ld", static_cast<long>(static_cast<LONG>(error)));
    std::strcat(szErrMsg, szCode);
    MessageBox(hWnd, szErrMsg, "WARNING", MB_OK | MB_ICONHAND);
}

} // namespace

std::int16_t BrowseFileOpen(HWND hWnd, std::int16_t FileType)
{
    // Filter lists: description, patterns, and an extra zero byte at the end of the list.
    const char szProgramFilter[] = "Program Files\0*.exe;*.com;*.bat;*.pif\0";
    const char szWaveFilter[] = "Wave Files (*.wav)\0*.wav\0";
    const bool wave = FileType == kBrowseWaveFile;

    OPENFILENAME ofn;
    ofn.lStructSize = sizeof(OPENFILENAME);
    ofn.hwndOwner = hWnd;
    ofn.hInstance = 0;
    ofn.lpstrFilter = wave ? szWaveFilter : szProgramFilter;
    ofn.lpstrCustomFilter = nullptr;
    ofn.nMaxCustFilter = 0;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = szNewFileName;
    ofn.nMaxFile = sizeof szNewFileName;
    ofn.lpstrFileTitle = nullptr;
    ofn.nMaxFileTitle = 0;
    ofn.lpstrInitialDir = nullptr;
    ofn.lpstrTitle = "Browse";
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    ofn.nFileOffset = 0;
    ofn.nFileExtension = 0;
    ofn.lpstrDefExt = wave ? "wav" : "exe";
    ofn.lCustData = 0;
    ofn.lpfnHook = nullptr;
    ofn.lpTemplateName = nullptr;

    const BOOL chosen = GetOpenFileName(&ofn);
    if (chosen == 1)
        return 1;
    // A cancel leaves no extended error and is not reported.
    const DWORD error = CommDlgExtendedError();
    if (error != 0)
        report_dialog_error(hWnd, error);
    return chosen;
}
