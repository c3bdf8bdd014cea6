#include "panels/browse_file.h"

#include "program/globals.h"

#include <cstdio>
#include <cstring>
#include <string>

char szNewFileName[kNewFileNameSize];

namespace {

// What went wrong in words the user can act on; the file is the one chosen, when the dialog
// got that far, else the kind of file that was being looked for.
std::string error_line(DWORD error, bool wave)
{
    const char* looked_for = wave ? "a wave file" : "a program";
    if (error == FNERR_BUFFERTOOSMALL)
        return std::string("The chosen file's path is longer than ")
            + std::to_string(kNewFileNameSize - 1) + " characters: " + szNewFileName
            + "... Move or rename the file, or type a shorter path into the change panel.";
    if (error == FNERR_INVALIDFILENAME)
        return std::string("The file name \"") + szNewFileName
            + "\" is not valid. Choose another file.";
    return std::string("The file chooser could not be opened to find ") + looked_for
        + ". Type the file's full path into the change panel instead.";
}

void report_dialog_error(HWND hWnd, DWORD error, bool wave)
{
    char szErrMsg[50] = "GetOpenFileName returned Error #";
    char szCode[12];
    std::snprintf(szCode, sizeof szCode, "%ld", static_cast<long>(static_cast<LONG>(error)));
    std::strcat(szErrMsg, szCode);
    // The error line as it always was, then the file and the reason.
    std::snprintf(szString, sizeof szString, "%s\n%s", szErrMsg, error_line(error, wave).c_str());
    MessageBox(hWnd, szString, "WARNING", MB_OK | MB_ICONHAND);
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
        report_dialog_error(hWnd, error, wave);
    return chosen;
}
