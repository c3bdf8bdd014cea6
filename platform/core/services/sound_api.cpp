// sndPlaySound: picks the sound file or theme sound for a name and hands it to the back end's
// sound service.
#include "platform/api/module.h"
#include "platform/api/sound.h"
#include "platform/core/backend/backend.h"
#include "platform/core/services/sound_service.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// A synchronous sound that never reports its end holds the caller no longer than this.
constexpr std::int64_t sync_sound_limit_ms = 30000;

bool is_system_default(const std::string& name)
{
    const std::string wanted = "systemdefault";
    return std::equal(name.begin(), name.end(), wanted.begin(), wanted.end(),
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

bool is_file(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::filesystem::path executable_directory()
{
    char path[4096];
    GetModuleFileName(0, path, sizeof path);
    return std::filesystem::path(path).parent_path();
}

// A name with a '/' is a path; a bare file name is looked for beside the executable, then in the
// current directory.
std::optional<std::string> sound_file(const std::string& name)
{
    if (name.find('/') != std::string::npos)
        return is_file(name) ? std::optional(name) : std::nullopt;
    if (name.empty())
        return std::nullopt;
    const std::filesystem::path beside_executable = executable_directory() / name;
    if (is_file(beside_executable))
        return beside_executable.string();
    if (is_file(name))
        return std::filesystem::absolute(name).string();
    return std::nullopt;
}

// The desktop theme's alarm sound, or its plain bell when the theme has no alarm.
bool play_default(core::SoundService& sound, bool loop)
{
    return sound.play_event("alarm-clock-elapsed", loop) || sound.play_event("bell", loop);
}

core::SoundService* sound_service()
{
    return core::has_backend() ? core::backend().sound() : nullptr;
}

} // namespace

BOOL sndPlaySound(LPCSTR soundName, UINT flags)
{
    core::SoundService* sound = sound_service();
    if (soundName == nullptr) {
        if (sound != nullptr)
            sound->stop();
        return TRUE;
    }
    if (sound == nullptr)
        return FALSE;
    if ((flags & SND_NOSTOP) && sound->is_playing())
        return FALSE;

    const bool async = (flags & SND_ASYNC) != 0;
    // Only an asynchronous sound can loop: a synchronous one would never return.
    const bool loop = async && (flags & SND_LOOP) != 0;
    bool played = false;
    if (!(flags & SND_MEMORY) && is_system_default(soundName)) {
        played = play_default(*sound, loop);
    } else {
        // A wave image in memory cannot be played here, so it counts as a sound not found.
        const std::optional<std::string> file
            = (flags & SND_MEMORY) ? std::nullopt : sound_file(soundName);
        played = file && sound->play_file(*file, loop);
        if (!played && !(flags & SND_NODEFAULT))
            played = play_default(*sound, loop);
    }
    if (played && !async)
        sound->wait_until_done(sync_sound_limit_ms);
    return played ? TRUE : FALSE;
}
