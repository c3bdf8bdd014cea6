#include "platform/headless/test_bed.h"

#include "platform/api/dialog.h"
#include "platform/api/window.h"
#include "platform/core/backend/backend.h"
#include "platform/core/backend/native_input.h"
#include "platform/core/windows/registry.h"
#include "platform/core/windows/resource_registry.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/leftovers.h"

#include <cstdlib>
#include <stdexcept>

namespace headless {

namespace {

    std::time_t parse_local_time(const std::string& text)
    {
        std::tm local {};
        if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &local.tm_year, &local.tm_mon,
                &local.tm_mday, &local.tm_hour, &local.tm_min, &local.tm_sec)
            != 6)
            throw std::invalid_argument("not a local time (YYYY-MM-DD HH:MM:SS): " + text);
        local.tm_year -= 1900;
        local.tm_mon -= 1;
        local.tm_isdst = -1;
        return std::mktime(&local);
    }

    // The newest live window (dialogs last made first) that holds a control with this id.
    HWND find_control(int id)
    {
        HWND found = 0;
        for (HWND top : core::top_level_windows()) {
            std::vector<HWND> pending { top };
            while (!pending.empty()) {
                HWND window = pending.back();
                pending.pop_back();
                const core::Window* record = core::find_window(window);
                if (!record)
                    continue;
                if (record->isChild() && record->id == id && window > found)
                    found = window;
                pending.insert(pending.end(), record->children.begin(), record->children.end());
            }
        }
        return found;
    }

    HWND require_control(int id)
    {
        HWND control = find_control(id);
        if (!control)
            throw std::runtime_error("no control with id " + std::to_string(id));
        return control;
    }

    // The dialogs that may take a message: top-level ones and those that are a top-level
    // window's children.
    std::vector<HWND> dialogs_for_messages()
    {
        std::vector<HWND> dialogs;
        for (HWND top : core::top_level_windows()) {
            const core::Window* record = core::find_window(top);
            if (record->kind == core::WindowKind::Dialog)
                dialogs.push_back(top);
            for (HWND child : record->children) {
                if (core::find_window(child)->kind == core::WindowKind::Dialog)
                    dialogs.push_back(child);
            }
        }
        return dialogs;
    }

    // The first dialog that handles the message stops the search: handling it may have
    // destroyed the others.
    bool dialog_took_message(MSG& msg)
    {
        for (HWND dialog : dialogs_for_messages()) {
            if (IsWindow(dialog) && IsDialogMessage(dialog, &msg))
                return true;
        }
        return false;
    }

    const ModuleResourceSet* g_default_resources = nullptr;
    std::function<void(const std::string&)> g_leftover_report;

} // namespace

void TestBed::set_default_resources(const ModuleResourceSet* resources)
{
    g_default_resources = resources;
}

void TestBed::set_leftover_report(std::function<void(const std::string&)> report)
{
    g_leftover_report = std::move(report);
}

struct TestBed::State {
    std::string saved_tz;
    bool had_tz = false;
    Script script;
    std::time_t wall_start = 0; // the wall time at virtual monotonic time 0
    ProgramIds programs_before;
    std::unique_ptr<HeadlessBackend> backend;
};

TestBed::TestBed(
    const std::string& local_start, const std::string& tz, const ModuleResourceSet* resources)
    : m_state(std::make_unique<State>())
{
    if (const char* old = std::getenv("TZ")) {
        m_state->had_tz = true;
        m_state->saved_tz = old;
    }
    setenv("TZ", tz.c_str(), 1);
    tzset();
    core::reset_layer();
    m_state->programs_before = running_programs();
    m_state->wall_start = parse_local_time(local_start);
    m_state->backend = std::make_unique<HeadlessBackend>(m_state->wall_start, m_state->script);
    core::install_backend(m_state->backend.get());
    static const ModuleResourceSet none;
    const ModuleResourceSet* chosen = resources ? resources : g_default_resources;
    core::install_resources(chosen ? *chosen : none);
}

TestBed::~TestBed()
{
    if (g_leftover_report) {
        for (const std::string& leftover :
            leftovers(open_message_boxes(), m_state->programs_before))
            g_leftover_report(leftover);
    }
    core::reset_layer();
    core::install_backend(nullptr);
    if (m_state->had_tz)
        setenv("TZ", m_state->saved_tz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

void TestBed::set_module_path(const std::string& path)
{
    m_state->backend->set_executable_path(path);
}

TestBed& TestBed::wait(std::int64_t ms)
{
    m_state->script.add({ Step::Kind::Wait, ms, 0, {}, "wait " + std::to_string(ms) + " ms" });
    return *this;
}

TestBed& TestBed::wait_until(const std::string& local_time)
{
    Step step { Step::Kind::Wait, 0, 0, {}, "wait until " + local_time };
    step.until_wall_s = parse_local_time(local_time);
    m_state->script.add(step);
    return *this;
}

TestBed& TestBed::set_clock(const std::string& local_time)
{
    const std::time_t now = parse_local_time(local_time);
    HeadlessBackend& backend = *m_state->backend;
    return then([&backend, now] { backend.set_wall_clock(now); });
}

TestBed& TestBed::click(int id)
{
    return then([id] { core::post_click(require_control(id)); });
}

TestBed& TestBed::type(int id, const std::string& text)
{
    return then([id, text] {
        HWND edit = require_control(id);
        SetFocus(edit);
        core::native_text_changed(edit, text);
    });
}

TestBed& TestBed::key(WPARAM virtual_key, bool shift, bool alt)
{
    return then([=] { core::post_key(virtual_key, { shift, alt }); });
}

TestBed& TestBed::mnemonic(char letter)
{
    return then([letter] { core::post_char(letter, { false, true }); });
}

TestBed& TestBed::menu(UINT id)
{
    return then([this, id] { core::post_menu_command(main_window(), id); });
}

TestBed& TestBed::scroll(int id, WPARAM code)
{
    return then([id, code] { core::post_scroll(require_control(id), code); });
}

TestBed& TestBed::answer_box(int result, std::int64_t after_ms)
{
    m_state->script.add({ Step::Kind::AnswerBox, after_ms, result, {},
        "answer a message box with " + std::to_string(result) });
    return *this;
}

TestBed& TestBed::answer_open_dialog(const std::string& path, std::int64_t after_ms)
{
    ScriptedFileDialog& dialog = m_state->backend->scripted_file_dialog();
    Step step { Step::Kind::AnswerWindow, after_ms, 0, [&dialog, path] { dialog.answer(path); },
        path.empty() ? "cancel an Open dialog" : "answer an Open dialog with " + path };
    step.shown_at = [&dialog] { return dialog.newest_shown_at(); };
    m_state->script.add(std::move(step));
    return *this;
}

TestBed& TestBed::fail_open_dialog(DWORD error)
{
    m_state->backend->scripted_file_dialog().fail_next(error);
    return *this;
}

TestBed& TestBed::answer_print_setup(
    std::optional<std::size_t> index, std::optional<std::string> port, std::int64_t after_ms)
{
    RecordedPrinting& printing = m_state->backend->recorded_printing();
    Step step { Step::Kind::AnswerWindow, after_ms, 0,
        [&printing, index, port] { printing.answer_print_setup(index, port); },
        index ? "choose printer " + std::to_string(*index) + " in Print Setup"
              : "cancel Print Setup" };
    step.shown_at = [&printing] { return printing.newest_setup_shown_at(); };
    m_state->script.add(std::move(step));
    return *this;
}

TestBed& TestBed::close_main()
{
    return then([this] { core::post_close(main_window()); });
}

TestBed& TestBed::then(std::function<void()> step)
{
    m_state->script.add({ Step::Kind::Act, 0, 0, std::move(step), "a scripted action" });
    return *this;
}

void TestBed::run()
{
    m_state->backend->set_stop_when_done(true);
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        if (!dialog_took_message(msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    m_state->backend->set_stop_when_done(false);
}

std::int64_t TestBed::now_ms() const { return m_state->backend->monotonic_ms(); }

std::time_t TestBed::wall_time() const
{
    return static_cast<std::time_t>(m_state->backend->wall_clock_s());
}

HWND TestBed::main_window() const
{
    for (HWND top : core::top_level_windows()) {
        const core::Window* record = core::find_window(top);
        if (record->kind == core::WindowKind::TopLevel && record->menu)
            return top;
    }
    return 0;
}

HWND TestBed::control(int id) const { return find_control(id); }

std::string TestBed::text(int id) const
{
    const core::Window* record = core::find_window(require_control(id));
    return record->text;
}

UINT TestBed::checked(int id) const { return core::find_window(require_control(id))->check; }

bool TestBed::enabled(int id) const { return IsWindowEnabled(require_control(id)) != 0; }

bool TestBed::visible(int id) const { return IsWindowVisible(require_control(id)) != 0; }

int TestBed::focused_id() const { return GetDlgCtrlID(GetFocus()); }

HWND TestBed::focus() const { return GetFocus(); }

const std::vector<ShownMessageBox>& TestBed::message_boxes() const
{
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
