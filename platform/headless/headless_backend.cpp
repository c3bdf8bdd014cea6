/*
 * Plays a script against the program on a simulated clock that jumps forward instead of waiting.
 * The program's wait for input lands in wait_for_input, which runs steps through run_step until
 * one may have produced input or the deadline is reached. Message boxes are recorded in m_boxes,
 * while m_box_index maps the ids of open ones to their positions there. Steps may open modal loops
 * that wait again, so both functions can be re-entered while a step is acting.
 */
#include "platform/headless/headless_backend.h"

#include "platform/api/window.h"
#include "platform/core/backend/native_input.h"
#include "platform/core/dialogs/alert_box.h"

namespace headless {

HeadlessBackend::HeadlessBackend(std::time_t wall_start, Script& script)
    : m_wall_start(wall_start)
    , m_script(script)
{
}

core::FrameInsets HeadlessBackend::frame_insets(const core::Window& window)
{
    if (window.kind == core::WindowKind::TopLevel)
        return { 4, 42, 4, 4 }; // border, caption and menu bar
    return { 3, 22, 3, 3 }; // border and caption
}

void HeadlessBackend::show_message_box(const core::MessageBoxRequest& box)
{
    ShownMessageBox shown;
    shown.owner = box.owner;
    shown.text = box.text;
    shown.caption = box.caption;
    shown.style = box.style;
    shown.labels = box.labels;
    shown.shown_at_ms = m_now_ms;
    shown.alert = box.alert;
    shown.shown_at_wall_s = static_cast<std::time_t>(wall_clock_s());
    shown.shown_at_wall_ms = wall_clock_ms();
    // Taken before the push, so it is the new entry's position. Entries must not be removed from
    // m_boxes, or the stored positions would shift.
    m_box_index[box.id] = m_boxes.size();
    m_boxes.push_back(shown);
}

// Drops only the open-box entry; the record stays in m_boxes. An answered box has already left the
// index, so closing it does nothing.
void HeadlessBackend::close_message_box(int id)
{
    auto found = m_box_index.find(id);
    if (found != m_box_index.end())
        m_box_index.erase(found);
}

int HeadlessBackend::open_boxes() const
{
    int open = 0;
    for (auto& [id, index] : m_box_index) {
        if (m_boxes[index].answer == 0)
            ++open;
    }
    return open;
}

// The highest id counts as newest. 0 means none, so box ids have to be above 0.
int HeadlessBackend::newest_open_box() const
{
    int newest = 0;
    for (auto& [id, index] : m_box_index) {
        if (m_boxes[index].answer == 0 && id > newest)
            newest = id;
    }
    return newest;
}

// Runs the current step if it is due by the deadline; returns true when it ran.
bool HeadlessBackend::run_step(Step& step, std::int64_t deadline_ms)
{
    // A wait for a wall time counts from where the wall clock is now: it may have been set.
    std::int64_t due_ms = step.until_wall_s
        ? (*step.until_wall_s - m_wall_start) * 1000 - m_wall_shift_ms
        : m_step_ready_ms + step.delay_ms;
    int box = 0;
    if (step.kind == Step::Kind::AnswerBox) {
        box = newest_open_box();
        if (!box)
            return false;
        // The delay runs from whichever came later, the step's turn or the box. With the turn at
        // 1000, a delay of 200 and a box shown at 1500, the answer is due at 1700, not 1200.
        due_ms = std::max(due_ms - step.delay_ms, m_boxes[m_box_index[box]].shown_at_ms)
            + step.delay_ms;
    }
    if (step.kind == Step::Kind::AnswerWindow) {
        std::optional<std::int64_t> shown_at = step.shown_at();
        if (!shown_at)
            return false;
        due_ms = std::max(due_ms - step.delay_ms, *shown_at) + step.delay_ms;
    }
    // A negative deadline means no limit.
    if (deadline_ms >= 0 && due_ms > deadline_ms)
        return false;
    // The clock never runs backwards: an overdue step simply runs now.
    m_now_ms = std::max(m_now_ms, due_ms);
    // The step counts as taken before it acts, so a modal loop it opens moves on to the next.
    m_script.advance();
    // Set before the action too, because a modal loop opened by it times the next step from here.
    m_step_ready_ms = m_now_ms;
    switch (step.kind) {
    case Step::Kind::Wait:
        break;
    case Step::Kind::Act:
    case Step::Kind::AnswerWindow:
        step.action();
        break;
    case Step::Kind::AnswerBox:
        // A key the box does not take uses up the step but leaves the box open, so a later step
        // can still answer it.
        if (step.box_input != Step::BoxInput::Click
            && !core::message_box_takes_key(box, step.box_input == Step::BoxInput::RepeatedKey)) {
            ++m_boxes[m_box_index[box]].keys_refused;
            break;
        }
        // The answer is stored and the box leaves the index before the core is told, so it no
        // longer counts as open by then.
        m_boxes[m_box_index[box]].answer = step.box_result;
        m_box_index.erase(box);
        core::message_box_answered(box, step.box_result);
        break;
    }
    // Set again because the action may have waited inside a nested loop and moved the clock; the
    // next delay starts after it.
    m_step_ready_ms = m_now_ms;
    return true;
}

void HeadlessBackend::wait_for_input(std::int64_t deadline_ms)
{
    // A deadline that is not in the future makes this a poll, which must not move the clock.
    bool nonBlocking = deadline_ms >= 0 && deadline_ms <= m_now_ms;
    while (!m_script.done()) {
        Step& step = m_script.current();
        // A poll uses the current time as its limit: at 500 with deadline 0, a step due at 400
        // still runs.
        if (!run_step(step, nonBlocking ? m_now_ms : deadline_ms)) {
            // Without a deadline no step can be too late, so failure here means an answer step has
            // nothing to answer.
            if (deadline_ms < 0)
                throw ScriptUsedUp("the program waits for "
                    + std::string(
                        step.kind == Step::Kind::AnswerWindow ? "a window" : "a message box")
                    + " that never opens, after " + m_script.last_label());
            // The next step lies beyond the deadline or is not ready, so time jumps to the
            // deadline and a timer set for it becomes due.
            m_now_ms = std::max(m_now_ms, deadline_ms);
            return;
        }
        // A pure wait gives the program nothing to handle, so the next step is tried at once.
        // After any other step control returns to the program.
        if (step.kind != Step::Kind::Wait)
            return;
    }
    if (nonBlocking)
        return;
    // A blocking wait with no steps left ends the run even if it has a deadline: by a quit message
    // when stopping was asked for, otherwise by an exception.
    if (m_stop_when_done) {
        m_stopped = true;
        PostQuitMessage(0);
        return;
    }
    throw ScriptUsedUp(
        "the script is used up and the program still waits, after " + m_script.last_label());
}

} // namespace headless
