// The scripted user: each call adds a step that runs once the loop waits and its virtual delay
// has passed.
#include "platform/headless/test_bed.h"

#include "platform/api/window.h"
#include "platform/core/backend/native_input.h"
#include "platform/core/kernel/program_ends.h"
#include "platform/headless/control_finder.h"
#include "platform/headless/local_time.h"
#include "platform/headless/test_bed_state.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace headless {

namespace {
    // Room for a machine busy with other tests; the programs the tests start end at once.
    constexpr auto kProgramEndLimit = std::chrono::seconds(30);
} // namespace

TestBed& TestBed::wait(std::int64_t ms)
{
    m_state->script.add({ Step::Kind::Wait, ms, 0, {}, "wait " + std::to_string(ms) + " ms" });
    return *this;
}

TestBed& TestBed::wait_until(const std::string& local_time)
{
    Step step { Step::Kind::Wait, 0, 0, {}, "wait until " + local_time };
    // The time is parsed while the script is being written, so what the step carries is a fixed
    // moment, whatever earlier steps do to the clock.
    step.until_wall_s = parse_local_time(local_time);
    m_state->script.add(step);
    return *this;
}

TestBed& TestBed::set_clock(const std::string& local_time, std::int64_t plus_ms)
{
    // Widened to 64 bits before the multiplication. A time that parses to 1,000 s with plus_ms 250
    // gives 1,000,250 ms.
    const std::int64_t now_ms = std::int64_t { parse_local_time(local_time) } * 1000 + plus_ms;
    HeadlessBackend& backend = *m_state->backend;
    return then([&backend, now_ms] {
        // The clock is set before the windows are told, so that a handler of the message already
        // reads the new time.
        backend.set_wall_clock_ms(now_ms);
        core::post_time_change();
    });
}

TestBed& TestBed::click(int id)
{
    // The control is looked up when the step runs, not when it is added, so a script may name
    // controls of a dialog that an earlier step opens.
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
    // The flags fill the first two members of KeyModifiers, shift and then Alt; a key with Ctrl
    // needs the overload that takes the whole set.
    return then([=] { core::post_key(virtual_key, { shift, alt }); });
}

TestBed& TestBed::key(WPARAM virtual_key, core::KeyModifiers modifiers)
{
    return then([=] { core::post_key(virtual_key, modifiers); });
}

TestBed& TestBed::mnemonic(char letter)
{
    return then([letter] { core::post_char(letter, { false, true }); });
}

TestBed& TestBed::character(char typed)
{
    return then([typed] { core::post_char(typed, {}); });
}

TestBed& TestBed::menu(UINT id)
{
    return then([this, id] { core::post_menu_command(main_window(), id); });
}

TestBed& TestBed::scroll(int id, WPARAM code)
{
    return then([id, code] { core::post_scroll(require_control(id), code); });
}

TestBed& TestBed::select_line(int id, int index)
{
    return then([id, index] {
        HWND list_box = require_control(id);
        core::post_focus(list_box);
        core::native_line_selected(list_box, index);
    });
}

TestBed& TestBed::double_click_line(int id, int index)
{
    // Two steps, not one: the second runs only once the loop waits again, so the program has
    // handled the selection before the double click comes.
    return select_line(id, index).then(
        [id, index] { core::post_line_double_click(require_control(id), index); });
}

TestBed& TestBed::sleep_until(const std::string& local_time)
{
    const std::time_t wake = parse_local_time(local_time);
    HeadlessBackend& backend = *m_state->backend;
    // The suspend message has a step of its own, so the program handles it while the clock still
    // shows the time before the sleep.
    then([] { core::post_power_broadcast(PBT_APMSUSPEND); });
    return then([&backend, wake] {
        // A wake time equal to or behind the clock leaves the clock alone, and the program gets
        // the resume message with no time gone by.
        if (wake > backend.wall_clock_s())
            backend.set_wall_clock_ms(std::int64_t { wake } * 1000);
        core::post_power_broadcast(PBT_APMRESUMESUSPEND);
    });
}

TestBed& TestBed::answer_box(int result, std::int64_t after_ms)
{
    m_state->script.add({ Step::Kind::AnswerBox, after_ms, result, {},
        "answer a message box with " + std::to_string(result) });
    return *this;
}

TestBed& TestBed::answer_box_by_key(int result, std::int64_t after_ms, bool repeat)
{
    Step step { Step::Kind::AnswerBox, after_ms, result, {},
        "press a key that answers a message box with " + std::to_string(result) };
    // The step is the same as for answer_box; box_input alone marks the answer as a key press,
    // which a box may refuse.
    step.box_input = repeat ? Step::BoxInput::RepeatedKey : Step::BoxInput::Key;
    m_state->script.add(std::move(step));
    return *this;
}

TestBed& TestBed::answer_open_dialog(const std::string& path, std::int64_t after_ms)
{
    ScriptedFileDialog& dialog = m_state->backend->scripted_file_dialog();
    Step step { Step::Kind::AnswerWindow, after_ms, 0, [&dialog, path] { dialog.answer(path); },
        path.empty() ? "cancel an Open dialog" : "answer an Open dialog with " + path };
    // A function rather than a time, because the dialog has not been opened yet when the script is
    // written; after_ms counts from the moment it reports.
    step.shown_at = [&dialog] { return dialog.newest_shown_at(); };
    m_state->script.add(std::move(step));
    return *this;
}

TestBed& TestBed::fail_open_dialog(DWORD error)
{
    // Adds no step: the failure is armed as soon as this is called, whatever steps stand before it
    // in the script. To arm it partway through, call it from a step added with then().
    m_state->backend->scripted_file_dialog().fail_next(error);
    return *this;
}

TestBed& TestBed::answer_print_setup(
    std::optional<std::size_t> index, std::optional<std::string> port, std::int64_t after_ms)
{
    RecordedPrinting& printing = m_state->backend->recorded_printing();
    Step step { Step::Kind::AnswerWindow, after_ms, 0,
        [&printing, index, port = std::move(port)] { printing.answer_print_setup(index, port); },
        index ? "choose printer " + std::to_string(*index) + " in Print Setup"
              : "cancel Print Setup" };
    step.shown_at = [&printing] { return printing.newest_setup_shown_at(); };
    m_state->script.add(std::move(step));
    return *this;
}

TestBed& TestBed::post_program_ends()
{
    return then([] {
        // This limit runs on the real clock, since the programs are real processes and virtual
        // time does not move while a step is running. The loop looks again every 2 ms and throws
        // at the limit, so a program that hangs cannot hang the test.
        const auto give_up = std::chrono::steady_clock::now() + kProgramEndLimit;
        while (!core::all_program_ends_came()) {
            if (std::chrono::steady_clock::now() >= give_up)
                throw std::runtime_error("a started program was still running after 30 s");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        core::post_program_ends();
    });
}

TestBed& TestBed::close_main()
{
    return then([this] { core::post_close(main_window()); });
}

TestBed& TestBed::then(std::function<void()> step)
{
    // The delay is 0, so steps built on this follow each other without virtual time passing
    // between them; a test that needs a gap puts wait() in between.
    m_state->script.add({ Step::Kind::Act, 0, 0, std::move(step), "a scripted action" });
    return *this;
}

} // namespace headless
