// The test bed's sound device: it plays nothing and records every request. A sound goes on
// playing until it is stopped, replaced, waited for (a synchronous sound) or finished by the test.
#pragma once

#include "platform/core/services/sound_service.h"

#include <set>
#include <string>
#include <vector>

namespace headless {

struct SoundRequest {
    enum class Source { File, Event };
    Source source = Source::File;
    std::string name; // the resolved file path or the theme's event id
    bool loop = false;
    bool started = false; // false when the device could not play it
    bool waited_for = false; // the caller waited for its end

    bool operator==(const SoundRequest&) const = default;
};

class RecordedSound final : public core::SoundService {
public:
    bool play_file(const std::string& path, bool loop) override;
    bool play_event(const std::string& event_id, bool loop) override;
    void stop() override;
    bool is_playing() override;
    void wait_until_done(std::int64_t timeout_ms) override;

    // Test controls.
    void finish(); // the sound playing comes to its end
    void make_unplayable(const std::string& name); // a file path or event id this device refuses
    void remove_device(); // from now on nothing can be played

    // Read-back.
    const std::vector<SoundRequest>& requests() const { return m_requests; }
    int stops() const { return m_stops; }
    bool playing() const { return m_playing; }

private:
    bool play(SoundRequest::Source source, const std::string& name, bool loop);

    std::vector<SoundRequest> m_requests;
    std::set<std::string> m_unplayable;
    bool m_has_device = true;
    bool m_playing = false;
    int m_stops = 0;
};

} // namespace headless
