// Another launch of an open set: the copy that holds the set brings its window forward.
#include "platform/api/schedule_set_claim.h"

#include "platform/core/backend/backend.h"
#include "platform/core/windows/layer_state.h"
#include "platform/system/activation_socket.h"
#include "platform/system/set_listener.h"

#include <chrono>
#include <memory>

namespace {

// Room for a copy busy with a slow save or a window manager that is slow to answer.
constexpr std::chrono::milliseconds kAnswerTimeout { 3000 };

std::unique_ptr<sys::ActivationListener> g_listener;

} // namespace

namespace sys {

void stop_listening_for_set()
{
    if (!g_listener)
        return;
    if (core::has_backend())
        core::backend().watch_descriptor(g_listener->descriptor(), {});
    g_listener.reset();
}

} // namespace sys

BOOL ActivateScheduleSet(LPCSTR lpszIniFile, int nSet)
{
    const std::string path = sys::activation_socket_path(lpszIniFile, nSet);
    return !path.empty() && sys::ask_to_come_forward(path, kAnswerTimeout) ? TRUE : FALSE;
}

void ListenForScheduleSet(LPCSTR lpszIniFile, int nSet, HWND hWnd)
{
    sys::stop_listening_for_set();
    if (!core::backend().watches_descriptors())
        return;
    const std::string path = sys::activation_socket_path(lpszIniFile, nSet);
    if (path.empty())
        return;
    auto listener = std::make_unique<sys::ActivationListener>(path);
    if (listener->descriptor() < 0)
        return;
    g_listener = std::move(listener);
    core::backend().watch_descriptor(g_listener->descriptor(), [hWnd] {
        if (g_listener && g_listener->take_requests() && core::window_record(hWnd))
            core::backend().bring_forward(hWnd);
    });
}
