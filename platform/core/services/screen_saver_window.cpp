#include "platform/core/services/screen_saver_window.h"

#include "platform/api/window.h"
#include "platform/core/backend/backend.h"
#include "platform/core/services/screen_saver_service.h"
#include "platform/core/windows/layer_state.h"
#include "platform/core/windows/registry.h"

#include <string>

namespace core {

namespace {

    constexpr const char* screen_saver_class = "WindowsScreenSaverClass";

    ScreenSaverService* screen_saver_service()
    {
        return has_backend() ? backend().screen_saver() : nullptr;
    }

    // The window only stands for the screen saver: WM_DESTROY posted to it ends the saver and
    // leaves the window for the next time. When the layer really destroys the window, nothing is
    // ended.
    LRESULT screen_saver_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_DESTROY)
            return DefWindowProc(window, message, wParam, lParam);
        const Window* record = find_window(window);
        ScreenSaverService* service = screen_saver_service();
        if (record != nullptr && !record->destroying && service != nullptr)
            service->end();
        return 0;
    }

    bool is_screen_saver_window(HWND window)
    {
        const Window* record = find_window(window);
        return record != nullptr && !record->destroying && record->proc == screen_saver_proc;
    }

    HWND create_screen_saver_window()
    {
        WNDCLASS window_class {};
        window_class.lpfnWndProc = screen_saver_proc;
        window_class.lpszClassName = screen_saver_class;
        RegisterClass(&window_class); // fails harmlessly when a reset layer kept it or it exists
        return CreateWindow(screen_saver_class, "", 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
    }

} // namespace

HWND FindScreenSaverWindow()
{
    ScreenSaverService* service = screen_saver_service();
    if (service == nullptr || !service->is_active())
        return 0;
    HWND& window = layer().screenSaverWindow;
    if (!is_screen_saver_window(window))
        window = create_screen_saver_window();
    return window;
}

} // namespace core
