/*
 * Plays sounds through libcanberra, a new one replacing the last, and starts a looping one again
 * when it ends. A play first stops what went before, then records a fresh id and hands it to the
 * library with the sound; the end comes back through finished() with that id, and an id that is no
 * longer current is ignored. The end of a looping sound only raises m_replay_due, and the thread
 * in m_looper makes the new start. Where both mutexes are held, m_start_mutex is taken first.
 */
#include "platform/system/canberra_sound.h"

#include "platform/system/canberra_library.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace sys {

namespace {

    struct Sound {
        const char* property; // CA_PROP_MEDIA_FILENAME or CA_PROP_EVENT_ID
        std::string value;
    };

    // libcanberra reports the end of a sound on a thread of its own. Locking: m_start_mutex orders
    // our calls into libcanberra (a play, a stop, a replay of a looping sound) so that a stop
    // always comes after the start it stops; m_state_mutex guards the state and is never held
    // across a libcanberra call, because libcanberra holds its own lock while it calls finished().
    class CanberraSound final : public core::SoundService {
    public:
        CanberraSound()
            : m_library(canberra_library())
        {
            // With no library m_context stays null, which start() turns into a failed play and
            // stop() into a skipped cancel.
            if (m_library != nullptr && m_library->context_create(&m_context) == CA_SUCCESS) {
                ca_proplist* properties = nullptr;
                m_library->proplist_create(&properties);
                m_library->proplist_sets(properties, CA_PROP_APPLICATION_NAME, "Korvalen");
                m_library->context_change_props_full(m_context, properties);
                m_library->proplist_destroy(properties);
            }
            // Started in the body, once every member it uses is initialised; with no sound to
            // replay it just sleeps on m_changed.
            m_looper = std::thread([this] { replay_looping_sounds(); });
        }

        ~CanberraSound() override
        {
            {
                std::lock_guard lock(m_state_mutex);
                m_quit = true;
            }
            m_changed.notify_all();
            // The looper must be gone before the context is destroyed, since it may be inside
            // start() with it.
            m_looper.join();
            if (m_context != nullptr)
                m_library->context_destroy(m_context);
        }

        CanberraSound(const CanberraSound&) = delete;
        CanberraSound& operator=(const CanberraSound&) = delete;

        bool play_file(const std::string& path, bool loop) override
        {
            return play({ CA_PROP_MEDIA_FILENAME, path }, loop);
        }

        bool play_event(const std::string& event_id, bool loop) override
        {
            return play({ CA_PROP_EVENT_ID, event_id }, loop);
        }

        void stop() override
        {
            std::lock_guard start_lock(m_start_mutex);
            std::uint32_t id = 0;
            {
                std::lock_guard lock(m_state_mutex);
                // Clearing the id before the cancel makes the library's report of the cancelled
                // sound stale, so sound_ended() drops it; clearing m_looping and m_replay_due
                // keeps the looper from bringing the sound back.
                id = m_current_id;
                m_current_id = 0;
                m_playing = false;
                m_looping.reset();
                m_replay_due = false;
            }
            m_changed.notify_all();
            if (id != 0 && m_context != nullptr)
                m_library->context_cancel(m_context, id);
        }

        bool is_playing() override
        {
            std::lock_guard lock(m_state_mutex);
            return m_playing;
        }

        void wait_until_done(std::int64_t timeout_ms) override
        {
            std::unique_lock lock(m_state_mutex);
            // Returns at once when nothing plays. A looping sound keeps m_playing set between
            // rounds, so the wait then lasts until a stop, a failure or the timeout.
            m_changed.wait_for(
                lock, std::chrono::milliseconds(timeout_ms), [this] { return !m_playing; });
        }

    private:
        bool play(const Sound& sound, bool loop)
        {
            // Called before the lock is taken, because stop() locks the same non-recursive
            // m_start_mutex.
            stop();
            std::lock_guard start_lock(m_start_mutex);
            std::uint32_t id = 0;
            {
                std::lock_guard lock(m_state_mutex);
                // Recorded before the start, because a very short sound may end before start()
                // returns, and its id must already be current by then.
                id = m_current_id = m_next_id++;
                m_playing = true;
                if (loop)
                    m_looping = sound;
            }
            if (start(id, sound))
                return true;
            start_failed(id);
            return false;
        }

        // Opens the device on first use (and again after it failed), so a device that appears later
        // is found.
        bool start(std::uint32_t id, const Sound& sound)
        {
            if (m_context == nullptr)
                return false;
            ca_proplist* properties = nullptr;
            m_library->proplist_create(&properties);
            m_library->proplist_sets(properties, sound.property, sound.value.c_str());
            const int result
                = m_library->context_play_full(m_context, id, properties, &finished, this);
            m_library->proplist_destroy(properties);
            return result == CA_SUCCESS;
        }

        void start_failed(std::uint32_t id)
        {
            {
                std::lock_guard lock(m_state_mutex);
                if (m_current_id != id)
                    return;
                m_current_id = 0;
                m_playing = false;
                m_looping.reset();
            }
            m_changed.notify_all();
        }

        static void finished(ca_context*, std::uint32_t id, int error, void* self)
        {
            static_cast<CanberraSound*>(self)->sound_ended(id, error);
        }

        void sound_ended(std::uint32_t id, int error)
        {
            {
                std::lock_guard lock(m_state_mutex);
                if (id != m_current_id)
                    return;
                // The replay cannot be started here, inside the library's callback, so it is left
                // to the looper. After an error the sound is not repeated.
                if (m_looping && error == CA_SUCCESS)
                    m_replay_due = true;
                else
                    m_playing = false;
            }
            m_changed.notify_all();
        }

        void replay_looping_sounds()
        {
            for (;;) {
                {
                    std::unique_lock lock(m_state_mutex);
                    m_changed.wait(lock, [this] { return m_quit || m_replay_due; });
                    if (m_quit)
                        return;
                }
                // Taken before the state is read again, so that no stop() can slip in between that
                // check and the start.
                std::lock_guard start_lock(m_start_mutex);
                std::uint32_t id = 0;
                Sound sound;
                {
                    std::lock_guard lock(m_state_mutex);
                    if (!m_replay_due || !m_looping)
                        continue; // stopped meanwhile
                    m_replay_due = false;
                    sound = *m_looping;
                    // Each round gets an id of its own: a loop begun as 1 is replayed as 2, then
                    // as 3 if nothing else is played in between.
                    id = m_current_id = m_next_id++;
                }
                if (!start(id, sound))
                    start_failed(id);
            }
        }

        const CanberraLibrary* m_library; // null: no libcanberra, every play fails
        ca_context* m_context = nullptr;
        std::mutex m_start_mutex;
        std::mutex m_state_mutex;
        std::condition_variable m_changed;
        std::uint32_t m_next_id = 1;
        std::uint32_t m_current_id = 0; // 0: nothing playing
        bool m_playing = false;
        std::optional<Sound> m_looping;
        bool m_replay_due = false;
        bool m_quit = false;
        std::thread m_looper;
    };

} // namespace

core::SoundService& canberra_sound()
{
    static CanberraSound service;
    return service;
}

} // namespace sys
