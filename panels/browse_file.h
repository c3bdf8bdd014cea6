// Picking a program or a wave file in the platform's Open dialog.
#pragma once

#include "platform/win16.h"

#include <cstdint>

constexpr int kNewFileNameSize = 151;
constexpr std::int16_t kBrowseWaveFile = 1;
constexpr std::int16_t kBrowseProgram = 2;

// The path chosen last. It is never cleared, so each browse opens with the previous choice.
extern char szNewFileName[kNewFileNameSize];

// FileType 1 asks for a wave file, any other value for a program. Returns 1 when the user chose
// a file, whose full path is then in szNewFileName; 0 when the user cancelled or the dialog
// failed, which is reported in a message box owned by hWnd.
std::int16_t BrowseFileOpen(HWND hWnd, std::int16_t FileType);
