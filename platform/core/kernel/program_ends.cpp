#include "platform/core/kernel/program_ends.h"

#include "platform/api/window.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace core {

namespace {

    struct Watched {
        HWND notify = 0;
        std::uint64_t start = 0; // counts the starts, so that ends can be put in their order
    };

    struct Come {
        Watched watched;
        PROGRAMEND end;
    };

    struct ProgramEnds {
        std::mutex mutex;
        std::uint64_t starts = 0;
        std::map<DWORD, Watched> watched; // not ended yet
        std::vector<Come> come; // ended, not posted yet
        std::function<void()> wake;
        std::map<DWORD, PROGRAMEND> posted; // program thread only: for GetProgramEnd
    };

    // Never destroyed: the reaper thread may report an end while the process exits.
    ProgramEnds& ends()
    {
        static auto* instance = new ProgramEnds;
        return *instance;
    }

} // namespace

void watch_program_end(DWORD processId, HWND notify)
{
    ProgramEnds& state = ends();
    const std::lock_guard lock(state.mutex);
    state.watched[processId] = { notify, ++state.starts };
}

void program_ended(const PROGRAMEND& end)
{
    ProgramEnds& state = ends();
    const std::lock_guard lock(state.mutex);
    const auto watched = state.watched.find(end.processId);
    if (watched == state.watched.end())
        return;
    state.come.push_back({ watched->second, end });
    state.watched.erase(watched);
    if (state.wake)
        state.wake();
}

void post_program_ends()
{
    ProgramEnds& state = ends();
    std::vector<Come> come;
    {
        const std::lock_guard lock(state.mutex);
        come.swap(state.come);
    }
    // Ends that come together are posted in the order of their starts, whichever ended first.
    std::sort(come.begin(), come.end(),
        [](const Come& a, const Come& b) { return a.watched.start < b.watched.start; });
    for (const Come& ended : come) {
        const DWORD id = ended.end.processId;
        if (PostMessage(ended.watched.notify, WM_PROGRAMEND, 0, static_cast<LPARAM>(id)))
            state.posted[id] = ended.end;
    }
}

bool all_program_ends_came()
{
    ProgramEnds& state = ends();
    const std::lock_guard lock(state.mutex);
    return state.watched.empty();
}

void set_program_end_wake(std::function<void()> wake)
{
    ProgramEnds& state = ends();
    const std::lock_guard lock(state.mutex);
    state.wake = std::move(wake);
}

void reset_program_ends()
{
    ProgramEnds& state = ends();
    const std::lock_guard lock(state.mutex);
    state.watched.clear();
    state.come.clear();
    state.posted.clear();
}

} // namespace core

BOOL GetProgramEnd(DWORD processId, PROGRAMEND* end)
{
    std::map<DWORD, PROGRAMEND>& posted = core::ends().posted;
    const auto found = posted.find(processId);
    if (found == posted.end())
        return FALSE;
    if (end)
        *end = found->second;
    posted.erase(found);
    return TRUE;
}
