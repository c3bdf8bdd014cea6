// The test bed's screen saver: a test switches it on; ending it is recorded.
#pragma once

#include "platform/core/services/screen_saver_service.h"

namespace headless {

class FakeScreenSaver final : public core::ScreenSaverService {
public:
    bool is_active() override { return m_active; }
    void end() override;

    void start() { m_active = true; }
    int ends() const { return m_ends; } // how often end() was called, running or not

private:
    bool m_active = false;
    int m_ends = 0;
};

} // namespace headless
