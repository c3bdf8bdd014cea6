// The desktop back end: the layer's windows as Qt widgets, native input handed to the core,
// message boxes, the dialog font, the desktop's sound and screen saver services, the computer's
// sleep and wake, and a set wall clock.
#pragma once

#include "platform/core/backend/backend.h"
#include "platform/qt/alerts/message_boxes.h"
#include "platform/qt/common_dialogs/file_dialog.h"
#include "platform/qt/event_wait.h"
#include "platform/qt/help/help_viewer.h"
#include "platform/qt/input/input_filter.h"
#include "platform/qt/printing/print_module.h"
#include "platform/qt/services/clock_set_watch.h"
#include "platform/qt/services/descriptor_watches.h"
#include "platform/qt/services/sleep_watch.h"

#include <QPointer>
#include <QWidget>

#include <unordered_map>

namespace qt {

// Needs a QApplication for its whole life.
class QtBackend final : public core::Backend {
public:
    QtBackend();
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    std::int64_t monotonic_ms() override;
    std::int64_t wall_clock_ms() override;
    void wait_for_input(std::int64_t deadline_ms) override;

    int base_unit_x() override;
    int base_unit_y() override;
    int system_base_unit_x() override;
    int system_base_unit_y() override;
    core::FrameInsets frame_insets(const core::Window& window) override;
    int caption_width_px(const std::string& caption) override;

    void window_created(const core::Window& window) override;
    void window_destroyed(const core::Window& window) override;
    void window_changed(const core::Window& window, core::Change change) override;
    void menu_item_changed(const core::Window& window, UINT id) override;
    void focus_changed(HWND from, HWND to) override;

    void show_message_box(const core::MessageBoxRequest& box) override;
    void close_message_box(int id) override;

    void set_cursor(core::CursorShape shape) override;
    RECT work_area() override;
    void bring_forward(HWND window) override;
    bool watches_descriptors() const override { return true; }
    void watch_descriptor(int fd, const std::function<void()>& readable) override;

    void show_notification(const std::string& summary, const std::string& body) override;

    core::SoundService* sound() override;
    core::ScreenSaverService* screen_saver() override;
    core::PrintService* printing() override { return m_printing.service(); }
    core::HelpService* help() override { return &m_help; }
    core::FileDialogService* file_dialogs() override { return &m_file_dialogs; }

private:
    QWidget* widget_of(HWND window) const;
    void sibling_added(HWND parent);
    // After a control of `dialog` was made or changed its text or check state.
    void show_accessible_names(HWND dialog);
    // The native top-level window of a layer window, or null.
    QWidget* native_window_of(HWND window) const;
    void show_visibility(QWidget& widget, const core::Window& record);
    void give_native_focus(QWidget& widget);
    void activate_owner(const core::Window& record);

    std::unordered_map<HWND, QPointer<QWidget>> m_widgets;
    EventWait m_wait;
    InputFilter m_filter;
    MessageBoxes m_boxes;
    PrintModule m_printing { { [this](HWND window) { return native_window_of(window); },
        core::print_setup_answered } };
    HelpViewer m_help;
    QtFileDialogs m_file_dialogs { [this](HWND window) { return native_window_of(window); } };
    SleepWatch m_sleep_watch;
    ClockSetWatch m_clock_set_watch;
    DescriptorWatches m_descriptor_watches;
    int m_base_unit_x = 0;
    int m_base_unit_y = 0;
    int m_system_base_unit_x = 0;
    int m_system_base_unit_y = 0;
    bool m_wait_cursor = false;
};

} // namespace qt
