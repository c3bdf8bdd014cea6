// What the layer needs of a back end to play sounds. sndPlaySound decides which sound to play;
// a service only plays, stops and tells whether something is still playing.
#pragma once

#include <cstdint>
#include <string>

namespace core {

class SoundService {
public:
    virtual ~SoundService() = default;

    // Each play starts in place of the sound playing, if any, and returns at once: true when the
    // sound started, false when it cannot be played (unreadable file, unknown event, no device).
    // A looping sound plays again each time it ends, until stop().
    virtual bool play_file(const std::string& path, bool loop) = 0;
    // A sound of the desktop's sound theme by its event id, such as "alarm-clock-elapsed".
    virtual bool play_event(const std::string& event_id, bool loop) = 0;

    virtual void stop() = 0;
    virtual bool is_playing() = 0;
    // Returns once the sound playing has ended, or after timeout_ms.
    virtual void wait_until_done(std::int64_t timeout_ms) = 0;
};

} // namespace core
