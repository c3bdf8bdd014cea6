// The desktop's sound service on libcanberra: wave files and the sound theme's event sounds.
#pragma once

#include "platform/core/services/sound_service.h"

namespace sys {

// The one service for the process, made on first use. Without a sound device or libcanberra
// every play returns false at once.
core::SoundService& canberra_sound();

} // namespace sys
