// Waiting on what runs outside a test's control, such as a started program or the real desktop:
// the condition is looked at again after a short pause until it holds or the time is up.
#pragma once

#include <chrono>
#include <thread>

namespace test_support {

using namespace std::chrono_literals;

// Whether the condition held within the timeout.
template <typename Condition>
bool poll_until(
    Condition condition, std::chrono::milliseconds timeout, std::chrono::milliseconds pause = 5ms)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}

} // namespace test_support
