#include "platform/system/canberra_sound.h"

#include "platform/system/canberra_library.h"

#include <gtest/gtest.h>

namespace {

// Whatever the machine has for a sound device (often none here), the service answers at once and
// is quiet after a stop.
TEST(CanberraSound, AnswersWithoutBlockingWithOrWithoutADevice)
{
    core::SoundService& sound = sys::canberra_sound();
    EXPECT_FALSE(sound.play_file("/nonexistent/korvalen-missing.wav", false));
    EXPECT_FALSE(sound.is_playing());

    sound.play_event("alarm-clock-elapsed", true);
    sound.stop();
    EXPECT_FALSE(sound.is_playing());
    sound.wait_until_done(60000); // returns at once: nothing plays
}

// The library is opened on the first sound; the build machine has it, with every function used.
TEST(CanberraSound, FindsTheLibraryAndEveryFunctionItCalls)
{
    EXPECT_NE(sys::canberra_library(), nullptr);
}

} // namespace
