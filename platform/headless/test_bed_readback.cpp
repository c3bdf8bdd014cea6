// What the program showed, read back after or during a run.
#include "platform/headless/test_bed.h"

#include "platform/api/dialog.h"
#include "platform/api/window.h"
#include "platform/core/windows/menu.h"
#include "platform/core/windows/registry.h"
#include "platform/headless/control_finder.h"
#include "platform/headless/test_bed_state.h"

namespace headless {

const std::string& TestBed::state_home() const { return m_state->state_home.path(); }

std::int64_t TestBed::now_ms() const { return m_state->backend->monotonic_ms(); }

std::time_t TestBed::wall_time() const
{
    return static_cast<std::time_t>(m_state->backend->wall_clock_s());
}

HWND TestBed::main_window() const
{
    // The first match in the order of core's list wins, so a second top-level window with a menu
    // is not reported. Windows of another kind, and top-level ones without a menu, are passed
    // over.
    for (HWND top : core::top_level_windows()) {
        const core::Window* record = core::find_window(top);
        if (record->kind == core::WindowKind::TopLevel && record->menu)
            return top;
    }
    return 0;
}

std::optional<std::string> TestBed::menu_text(UINT id) const
{
    const core::Window* record = core::find_window(main_window());
    // No main window and no such item both end as nullopt. The text is returned as a copy, so a
    // later change to the menu does not alter it.
    const core::MenuItem* item = record ? core::find_menu_item(record->menu, id) : nullptr;
    if (!item)
        return std::nullopt;
    return item->text;
}

const std::vector<ShownNotification>& TestBed::notifications() const
{
    return m_state->backend->notifications();
}

// Suits a test that asks whether a control exists, since 0 is an answer here; text(), checked()
// and the other readers by id go through require_control instead.
HWND TestBed::control(int id) const { return find_control(id); }

std::string TestBed::text(int id) const
{
    const core::Window* record = core::find_window(require_control(id));
    return record->text;
}

UINT TestBed::checked(int id) const { return core::find_window(require_control(id))->check; }

bool TestBed::enabled(int id) const { return IsWindowEnabled(require_control(id)) != 0; }

bool TestBed::visible(int id) const { return IsWindowVisible(require_control(id)) != 0; }

std::string TestBed::tip(int id) const { return core::find_window(require_control(id))->tip; }

std::vector<std::string> TestBed::lines(int id) const
{
    // The lines are copied, so a test can keep them and compare them with a list taken later.
    return core::find_window(require_control(id))->lines;
}

int TestBed::selected_line(int id) const
{
    return core::find_window(require_control(id))->selectedLine;
}

int TestBed::focused_id() const { return GetDlgCtrlID(GetFocus()); }

HWND TestBed::focus() const { return GetFocus(); }

const std::vector<ShownMessageBox>& TestBed::message_boxes() const
{
    // This is the backend's own list, not a copy, so it must not be used after the bed has ended;
    // a test that compares two moments has to copy it first.
    return m_state->backend->boxes();
}

int TestBed::open_message_boxes() const { return m_state->backend->open_boxes(); }

RecordedSound& TestBed::sound() { return m_state->backend->recorded_sound(); }

FakeScreenSaver& TestBed::screen_saver() { return m_state->backend->fake_screen_saver(); }

RecordedHelp& TestBed::help() { return m_state->backend->recorded_help(); }

RecordedPrinting& TestBed::printing() { return m_state->backend->recorded_printing(); }

const std::vector<ShownOpenDialog>& TestBed::open_dialogs() const
{
    return m_state->backend->scripted_file_dialog().dialogs();
}

core::CursorShape TestBed::cursor() const { return m_state->backend->cursor(); }

} // namespace headless
