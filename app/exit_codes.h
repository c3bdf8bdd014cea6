// Exit codes of WinMain when start-up fails; a normal run returns the quit message's code, 0.
#pragma once

#include <cstdint>

constexpr std::int16_t kExitClassNotRegistered = -1;
constexpr std::int16_t kExitNoMainWindow = 2;
// The schedule file's path does not fit its buffer: the directory path is too long.
constexpr std::int16_t kExitPathTooLong = 3;
constexpr std::int16_t kExitNoListPanel = 4;
// Another running copy has the set open and did not answer the call to bring its window forward.
constexpr std::int16_t kExitSetAlreadyOpen = 5;
// Another running copy has the set open and has brought its window forward: the launch did what
// the user asked.
constexpr std::int16_t kExitSetBroughtForward = 0;
