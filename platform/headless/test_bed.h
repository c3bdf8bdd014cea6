// The headless test bed: a virtual clock that moves only while the program's loop waits, a
// scripted user, and read-back of what the program showed. Tests create one TestBed; it installs
// the headless back end and the program's resources, points XDG_STATE_HOME at a temporary folder
// of its own, and tears all of it down when it ends.
#pragma once

#include "platform/api/resources.h"
#include "platform/api/types.h"
#include "platform/core/backend/backend.h"
#include "platform/core/backend/native_input.h"
#include "platform/core/windows/window.h"
#include "platform/headless/fake_screen_saver.h"
#include "platform/headless/recorded_help.h"
#include "platform/headless/recorded_printing.h"
#include "platform/headless/recorded_sound.h"
#include "platform/headless/scripted_file_dialog.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace headless {

struct ShownMessageBox {
    HWND owner = 0;
    std::string text;
    std::string caption;
    UINT style = 0;
    std::vector<std::string> labels; // the buttons' own texts (MessageBoxLabeled)
    std::int64_t shown_at_ms = 0; // on the virtual monotonic clock
    std::time_t shown_at_wall_s = 0; // on the virtual wall clock
    std::int64_t shown_at_wall_ms = 0; // the same, in milliseconds since the epoch
    int answer = 0; // 0 while open
    std::optional<core::AlertNotice> alert; // the desktop notification of an alert box
    int keys_refused = 0; // key presses that did not answer it
};

struct ShownNotification {
    std::string summary;
    std::string body;
    std::int64_t shown_at_ms = 0; // on the virtual monotonic clock
};

class TestBed {
public:
    // local_start is the local wall time at which the virtual clock starts, "YYYY-MM-DD HH:MM:SS"
    // in the time zone tz (the process's TZ is pinned to it for the test's life). Without
    // resources of its own the bed installs the default ones.
    explicit TestBed(const std::string& local_start = "2026-12-21 09:00:00",
        const std::string& tz = "UTC", const ModuleResourceSet* resources = nullptr);
    ~TestBed();
    TestBed(const TestBed&) = delete;
    TestBed& operator=(const TestBed&) = delete;

    // Set once by the test program: the resources of the module under test, and what to do
    // with each leftover (see leftovers.h) when a bed ends, such as failing the test.
    static void set_default_resources(const ModuleResourceSet* resources);
    static void set_leftover_report(std::function<void(const std::string&)> report);

    // Places the program's executable at `path` for GetModuleFileName, so that its schedule
    // and help files are looked for beside it.
    void set_module_path(const std::string& path);

    // The back end offers no printing, as the desktop without its print module: every printer
    // call fails, whatever WIN.INI names.
    void remove_printing();

    // The script: steps run in order, each once the loop waits and its virtual delay has passed.
    // When the script is used up while the program still waits, the test fails loudly.
    TestBed& wait(std::int64_t ms); // virtual time passes
    TestBed& wait_until(const std::string& local_time); // "YYYY-MM-DD HH:MM:SS"
    // The wall clock is set to local_time and plus_ms, forward or back, as by the user, a time
    // server or a wake from sleep; the monotonic clock and the timers go on as they were. The
    // top-level windows are told with WM_TIMECHANGE, as the desktop tells them.
    TestBed& set_clock(const std::string& local_time, std::int64_t plus_ms = 0);
    TestBed& click(int id); // mouse click on control `id` of the newest window that has one
    TestBed& type(int id, const std::string& text); // focus edit `id`, replace its text
    TestBed& key(WPARAM virtual_key, bool shift = false, bool alt = false); // on the focus
    TestBed& key(WPARAM virtual_key, core::KeyModifiers modifiers); // with Ctrl, say
    TestBed& mnemonic(char letter); // Alt+letter
    TestBed& character(char typed); // a character typed on the focus, no modifier held
    TestBed& menu(UINT id); // choose a menu item of the main window
    TestBed& scroll(int id, WPARAM code); // press (SB_LINEUP/SB_LINEDOWN) or release an arrow
    // The user chooses line `index` of list box `id`, which takes the focus: a click on the line,
    // or the keys the native list moves its selection with (the bed's list boxes take no keys).
    TestBed& select_line(int id, int index);
    // A double click on line `index` of list box `id`: its first click selects the line.
    TestBed& double_click_line(int id, int index);
    // The computer sleeps until local_time: the top-level windows get WM_POWERBROADCAST with
    // PBT_APMSUSPEND, then the wall clock moves to local_time while the monotonic clock, and with
    // it every timer, stands still (Linux's monotonic clock does not count the time asleep), and
    // they get PBT_APMRESUMESUSPEND. A time not ahead of the clock is a sleep that failed.
    TestBed& sleep_until(const std::string& local_time);
    // Waits for the next message box to open, lets `after_ms` pass, then answers it.
    TestBed& answer_box(int result, std::int64_t after_ms = 0);
    // As answer_box, with a key press (or a repeat of a held key) that would answer the box with
    // `result`; an alert box that refuses the key stays open for the next step.
    TestBed& answer_box_by_key(int result, std::int64_t after_ms = 0, bool repeat = false);
    // Waits for an Open dialog to open, lets `after_ms` pass, then gives it a name as the user
    // would, typed or picked (an empty path cancels). A name the dialog refuses leaves it open
    // with a warning, for the next answer.
    TestBed& answer_open_dialog(const std::string& path, std::int64_t after_ms = 0);
    // The next Open dialog cannot be shown: GetOpenFileName fails with this extended error.
    TestBed& fail_open_dialog(DWORD error);
    // Waits for Print Setup to open, lets `after_ms` pass, then picks printer `index` of its
    // list (with another port, such as a PDF file name, when given); none cancels.
    TestBed& answer_print_setup(std::optional<std::size_t> index,
        std::optional<std::string> port = {}, std::int64_t after_ms = 0);
    // Waits, outside the virtual clock, which stands still meanwhile, until every program started
    // with a window to tell has ended, then posts their ends (WM_PROGRAMEND). The bed posts them
    // only here, so that a test knows when they come; the desktop posts each as it comes.
    TestBed& post_program_ends();
    TestBed& close_main(); // the window manager closes the main window
    TestBed& then(std::function<void()> step); // runs test code at this point of the script

    // For tests that do not run WinMain: a plain message loop (GetMessage, IsDialogMessage for
    // the dialogs, TranslateMessage, DispatchMessage) that returns once the script is used up.
    void run();

    // Read-back.
    // The bed's own state folder, which XDG_STATE_HOME names while the bed lives.
    const std::string& state_home() const;
    std::int64_t now_ms() const; // virtual monotonic time since the start
    std::time_t wall_time() const; // virtual wall clock, as it may have been set
    HWND main_window() const; // the first top-level window with a menu bar, or 0
    // The text of the main window's menu item `id`, as its menu bar shows it; none without one.
    std::optional<std::string> menu_text(UINT id) const;
    HWND control(int id) const; // as click() finds it; 0 when none
    std::string text(int id) const;
    UINT checked(int id) const;
    bool enabled(int id) const;
    bool visible(int id) const;
    std::string tip(int id) const; // as SetWindowTip set it
    std::vector<std::string> lines(int id) const; // of list box `id`
    int selected_line(int id) const; // of list box `id`; -1 when none
    int focused_id() const; // id of the control with the focus; 0 when none or not a control
    HWND focus() const;
    const std::vector<ShownMessageBox>& message_boxes() const;
    int open_message_boxes() const;
    const std::vector<ShownNotification>& notifications() const; // ShowNotification, in order

    core::CursorShape cursor() const;
    RecordedSound& sound();
    FakeScreenSaver& screen_saver();
    RecordedHelp& help();
    // Every Open dialog shown: what it was asked (owner, title, filters, initial name and folder,
    // flags, default extension) and the warnings it gave.
    const std::vector<ShownOpenDialog>& open_dialogs() const;
    // The printers, Print Setup and the print jobs with every call they got.
    RecordedPrinting& printing();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace headless
