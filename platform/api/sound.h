// Sounds.
#pragma once

#include "platform/api/types.h"

constexpr UINT SND_SYNC = 0x0000;
constexpr UINT SND_ASYNC = 0x0001;
constexpr UINT SND_NODEFAULT = 0x0002;
constexpr UINT SND_MEMORY = 0x0004;
constexpr UINT SND_LOOP = 0x0008;
constexpr UINT SND_NOSTOP = 0x0010;

// Plays a wave file or a system sound name ("SystemDefault"); a null name stops the sound.
BOOL sndPlaySound(LPCSTR soundName, UINT flags);
