/*
 * Keeps a log of sound requests and one playing flag, which starting, stopping, waiting and
 * finishing all change. Files and events go through the same path and differ only in the recorded
 * source.
 */
#include "platform/headless/recorded_sound.h"

namespace headless {

bool RecordedSound::play_file(const std::string& path, bool loop)
{
    return play(SoundRequest::Source::File, path, loop);
}

bool RecordedSound::play_event(const std::string& event_id, bool loop)
{
    return play(SoundRequest::Source::Event, event_id, loop);
}

bool RecordedSound::play(SoundRequest::Source source, const std::string& name, bool loop)
{
    const bool started = m_has_device && !m_unplayable.contains(name);
    m_requests.push_back({ source, name, loop, started, false });
    // A refused request also clears the flag, so an earlier sound no longer counts as playing.
    m_playing = started;
    return started;
}

void RecordedSound::stop()
{
    ++m_stops;
    m_playing = false;
}

bool RecordedSound::is_playing() { return m_playing; }

// No wall-clock time passes in the test bed: a sound waited for has played through.
void RecordedSound::wait_until_done(std::int64_t /*timeout_ms*/)
{
    // The newest request is marked even if it never started; with no requests there is nothing to
    // mark.
    if (!m_requests.empty())
        m_requests.back().waited_for = true;
    m_playing = false;
}

void RecordedSound::finish() { m_playing = false; }

void RecordedSound::make_unplayable(const std::string& name) { m_unplayable.insert(name); }

void RecordedSound::remove_device() { m_has_device = false; }

} // namespace headless
