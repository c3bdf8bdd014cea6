/*
 * Counts every call to end(), even when the saver was not active.
 */
#include "platform/headless/fake_screen_saver.h"

namespace headless {

void FakeScreenSaver::end()
{
    ++m_ends;
    m_active = false;
}

} // namespace headless
