// The scripted user: steps that run in order while the program's loop waits.
#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace headless {

struct Step {
    enum class Kind { Wait, Act, AnswerBox, AnswerWindow };
    Kind kind = Kind::Act;
    std::int64_t delay_ms = 0; // Wait: how long; AnswerBox, AnswerWindow: after it opened
    int box_result = 0; // AnswerBox
    std::function<void()> action; // Act, AnswerWindow
    std::string label; // for the failure message when the script is used up
    std::optional<std::time_t> until_wall_s {}; // Wait: until the wall clock shows this instead
    // AnswerWindow: when the window the step answers was shown; none while it is not open.
    std::function<std::optional<std::int64_t>()> shown_at {};
    // AnswerBox: a click, or a key press that would answer the box (Enter, Space, Escape, a
    // mnemonic), which an alert box may refuse and stay open.
    enum class BoxInput { Click, Key, RepeatedKey } box_input = BoxInput::Click;
};

class Script {
public:
    void add(Step step) { m_steps.push_back(std::move(step)); }
    bool done() const { return m_next >= m_steps.size(); }
    Step& current() { return m_steps[m_next]; }
    void advance() { ++m_next; }
    std::string last_label() const { return m_next ? m_steps[m_next - 1].label : "the start"; }

private:
    // A deque, so that a step may add steps while it runs without moving itself.
    std::deque<Step> m_steps;
    std::size_t m_next = 0;
};

} // namespace headless
