// The test bed's back end: no native windows, a virtual clock that moves only while the loop
// waits, and a script in place of the user.
#pragma once

#include "platform/core/backend/backend.h"
#include "platform/headless/fake_screen_saver.h"
#include "platform/headless/recorded_help.h"
#include "platform/headless/recorded_printing.h"
#include "platform/headless/recorded_sound.h"
#include "platform/headless/script.h"
#include "platform/headless/scripted_file_dialog.h"
#include "platform/headless/test_bed.h"

#include <map>
#include <stdexcept>

namespace headless {

// Thrown when the program waits for input and the script has nothing left to give.
class ScriptUsedUp : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HeadlessBackend final : public core::Backend {
public:
    HeadlessBackend(std::time_t wall_start, Script& script);

    std::int64_t monotonic_ms() override { return m_now_ms; }
    std::int64_t wall_clock_ms() override
    {
        return m_wall_start * 1000 + m_wall_shift_ms + m_now_ms;
    }
    // The wall clock is set to now_ms since the epoch, as the user, a time server or a wake from
    // sleep sets it; the monotonic clock and with it the timers go on as they were.
    void set_wall_clock_ms(std::int64_t now_ms)
    {
        m_wall_shift_ms = now_ms - m_wall_start * 1000 - m_now_ms;
    }
    void wait_for_input(std::int64_t deadline_ms) override;
    int base_unit_x() override { return 8; }
    int base_unit_y() override { return 16; }
    core::FrameInsets frame_insets(const core::Window& window) override;
    // A caption's letters at the base width, its icon and three buttons as wide as it is high.
    int caption_width_px(const std::string& caption) override
    {
        return static_cast<int>(caption.size()) * 8 + 4 * 22;
    }
    void window_created(const core::Window&) override { }
    void window_destroyed(const core::Window&) override { }
    void window_changed(const core::Window&, core::Change) override { }
    void focus_changed(HWND, HWND) override { }
    void show_message_box(const core::MessageBoxRequest& box) override;
    void close_message_box(int id) override;
    void set_cursor(core::CursorShape shape) override { m_cursor = shape; }
    // The test bed's screen.
    RECT work_area() override { return { 0, 0, 1024, 768 }; }
    void show_notification(const std::string& summary, const std::string& body) override
    {
        m_notifications.push_back({ summary, body, m_now_ms });
    }
    std::string executable_path() override
    {
        return m_executable_path.empty() ? core::Backend::executable_path() : m_executable_path;
    }
    void set_executable_path(const std::string& path) { m_executable_path = path; }
    core::SoundService* sound() override { return &m_sound; }
    core::ScreenSaverService* screen_saver() override { return &m_screen_saver; }
    core::HelpService* help() override { return &m_help; }
    core::FileDialogService* file_dialogs() override { return &m_file_dialog; }
    core::PrintService* printing() override { return m_printing_available ? &m_printing : nullptr; }
    void remove_printing() { m_printing_available = false; }

    const std::vector<ShownMessageBox>& boxes() const { return m_boxes; }
    int open_boxes() const;
    const std::vector<ShownNotification>& notifications() const { return m_notifications; }
    core::CursorShape cursor() const { return m_cursor; }
    RecordedSound& recorded_sound() { return m_sound; }
    FakeScreenSaver& fake_screen_saver() { return m_screen_saver; }
    RecordedHelp& recorded_help() { return m_help; }
    ScriptedFileDialog& scripted_file_dialog() { return m_file_dialog; }
    RecordedPrinting& recorded_printing() { return m_printing; }
    // Set while TestBed::run() drives the loop: a used-up script then ends the run quietly.
    void set_stop_when_done(bool stop) { m_stop_when_done = stop; }
    bool stopped() const { return m_stopped; }

private:
    bool run_step(Step& step, std::int64_t deadline_ms);
    int newest_open_box() const;

    std::time_t m_wall_start;
    std::int64_t m_wall_shift_ms = 0; // how far the wall clock was set away from the monotonic one
    std::int64_t m_now_ms = 0;
    std::int64_t m_step_ready_ms = 0; // when the current step's delay started
    Script& m_script;
    std::vector<ShownMessageBox> m_boxes;
    std::map<int, std::size_t> m_box_index; // core box id -> index in m_boxes
    std::vector<ShownNotification> m_notifications;
    core::CursorShape m_cursor = core::CursorShape::Arrow;
    RecordedSound m_sound;
    FakeScreenSaver m_screen_saver;
    RecordedHelp m_help;
    ScriptedFileDialog m_file_dialog { m_now_ms };
    RecordedPrinting m_printing { m_now_ms };
    std::string m_executable_path;
    bool m_printing_available = true;
    bool m_stop_when_done = false;
    bool m_stopped = false;
};

} // namespace headless
