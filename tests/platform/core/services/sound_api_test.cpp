/*
 * Checks how sndPlaySound turns a name and flags into requests to the sound back end, using a
 * recorder that notes each request instead of playing it. A table of names covers the search for a
 * file and the fallback to theme sounds; the later tests cover interrupting, stopping, looping and
 * waiting. The file tests change the current directory of the whole process and put it back
 * afterwards, while each test bed starts with an empty list of requests.
 */
#include "platform/headless/recorded_sound.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using headless::SoundRequest;
using Source = SoundRequest::Source;

// The request expected for a file. The two fixed false values fit the table below, whose calls are
// all asynchronous and without a loop; started is false where the back end could not play the
// sound.
SoundRequest file(const fs::path& path, bool started = true)
{
    return { Source::File, path.string(), false, started, false };
}

SoundRequest event(const std::string& id, bool started = true)
{
    return { Source::Event, id, false, started, false };
}

// Sound files beside the test executable and in a scratch current directory.
class SoundFiles : public testing::Test {
protected:
    void SetUp() override
    {
        // Made canonical so that the expected paths match as text even if the temporary folder is
        // reached through a symbolic link.
        m_cwd = fs::canonical(m_temp.path());
        m_old_cwd = fs::current_path();
        fs::current_path(m_cwd);
        // The process id keeps test processes that run side by side from touching or removing each
        // other's file.
        m_beside_executable = fs::canonical("/proc/self/exe").parent_path()
            / ("korvalen-test-" + std::to_string(getpid()) + ".wav");
        touch(m_beside_executable);
        touch(m_cwd / m_beside_executable.filename()); // the same name in the current directory
        touch(m_cwd / "chime.wav");
        fs::create_directory(m_cwd / "sounds");
        touch(m_cwd / "sounds" / "bell.wav");
    }

    void TearDown() override
    {
        // Leaves the scratch folder before m_temp is destroyed, which happens only after TearDown.
        fs::current_path(m_old_cwd);
        fs::remove(m_beside_executable);
    }

    // The content does not matter to these tests: a sound fails to start because its name was
    // marked unplayable.
    static void touch(const fs::path& path) { std::ofstream(path) << "RIFF"; }

    const TempDir m_temp;
    fs::path m_cwd;
    fs::path m_old_cwd;
    fs::path m_beside_executable;
};

// A name with a folder is passed on as written, while a bare name becomes a full path. If the file
// is missing or does not start, "alarm-clock-elapsed" is tried, and "bell" after that.
// SND_NODEFAULT cuts this off for a missing file but not for "SystemDefault", which asks for the
// alarm itself.
TEST_F(SoundFiles, ResolvesTheNameToAFileOrTheThemeAlarm)
{
    const std::string beside = m_beside_executable.filename();
    const struct {
        const char* name;
        std::string sound;
        UINT flags;
        std::vector<std::string> unplayable;
        BOOL result;
        std::vector<SoundRequest> requests;
    } cases[] = {
        { "absolute path", (m_cwd / "chime.wav").string(), SND_ASYNC, {}, TRUE,
            { file(m_cwd / "chime.wav") } },
        { "relative path", "sounds/bell.wav", SND_ASYNC, {}, TRUE, { file("sounds/bell.wav") } },
        { "bare name beside the executable first", beside, SND_ASYNC, {}, TRUE,
            { file(m_beside_executable) } },
        { "bare name in the current directory", "chime.wav", SND_ASYNC, {}, TRUE,
            { file(m_cwd / "chime.wav") } },
        { "missing file", "C:\\SOUNDS\\BIGWAV", SND_ASYNC, {}, TRUE,
            { event("alarm-clock-elapsed") } },
        { "missing path", "sounds/none.wav", SND_ASYNC, {}, TRUE,
            { event("alarm-clock-elapsed") } },
        { "missing file, no default", "none.wav", SND_ASYNC | SND_NODEFAULT, {}, FALSE, {} },
        { "system default in any case", "systemDEFAULT", SND_ASYNC | SND_NODEFAULT, {}, TRUE,
            { event("alarm-clock-elapsed") } },
        { "unplayable file", "chime.wav", SND_ASYNC, { (m_cwd / "chime.wav").string() }, TRUE,
            { file(m_cwd / "chime.wav", false), event("alarm-clock-elapsed") } },
        { "theme without an alarm sound", "SystemDefault", SND_ASYNC, { "alarm-clock-elapsed" },
            TRUE, { event("alarm-clock-elapsed", false), event("bell") } },
        { "nothing playable", "SystemDefault", SND_ASYNC, { "alarm-clock-elapsed", "bell" }, FALSE,
            { event("alarm-clock-elapsed", false), event("bell", false) } },
    };
    for (const auto& c : cases) {
        // A new bed for each row, so neither requests nor unplayable names carry over to the next.
        headless::TestBed bed;
        for (const std::string& name : c.unplayable)
            bed.sound().make_unplayable(name);
        EXPECT_EQ(sndPlaySound(c.sound.c_str(), c.flags), c.result) << c.name;
        EXPECT_EQ(bed.sound().requests(), c.requests) << c.name;
    }
}

TEST(SndPlaySound, NoStopLeavesAPlayingSoundAloneAndAnyOtherSoundCutsIn)
{
    headless::TestBed bed;
    headless::RecordedSound& sound = bed.sound();
    ASSERT_TRUE(sndPlaySound("SystemDefault", SND_ASYNC | SND_NOSTOP));
    // Refused because the first sound still plays; the count of requests stays at 1, so the back
    // end was not even asked.
    EXPECT_FALSE(sndPlaySound("SystemDefault", SND_ASYNC | SND_NOSTOP));
    EXPECT_EQ(sound.requests().size(), 1u);
    EXPECT_TRUE(sound.playing());

    EXPECT_TRUE(sndPlaySound("SystemDefault", SND_ASYNC));
    EXPECT_EQ(sound.requests().size(), 2u);

    // Once the sound has ended by itself, SND_NOSTOP has nothing to protect and the call plays
    // again.
    sound.finish();
    EXPECT_TRUE(sndPlaySound("SystemDefault", SND_ASYNC | SND_NOSTOP));
    EXPECT_EQ(sound.requests().size(), 3u);
}

// The alarm box's close passes SND_NOSTOP with the null name: the sound stops all the same.
TEST(SndPlaySound, NullNameStopsTheSound)
{
    headless::TestBed bed;
    ASSERT_TRUE(sndPlaySound("SystemDefault", SND_ASYNC));
    EXPECT_TRUE(sndPlaySound(nullptr, SND_NOSTOP));
    EXPECT_FALSE(bed.sound().playing());
    EXPECT_EQ(bed.sound().stops(), 1);
}

TEST(SndPlaySound, SyncWaitsForTheEndAndOnlyAsyncLoops)
{
    headless::TestBed bed;
    // A reference to the live list, so back() gives the newest request after each call.
    const std::vector<SoundRequest>& requests = bed.sound().requests();
    // SND_SYNC is zero, so a call is synchronous whenever SND_ASYNC is absent. The loop flag is
    // dropped then, as waiting for an endless sound would never return.
    ASSERT_TRUE(sndPlaySound("SystemDefault", SND_SYNC | SND_LOOP));
    EXPECT_TRUE(requests.back().waited_for);
    EXPECT_FALSE(requests.back().loop);
    EXPECT_FALSE(bed.sound().playing());

    ASSERT_TRUE(sndPlaySound("SystemDefault", SND_ASYNC | SND_LOOP));
    EXPECT_FALSE(requests.back().waited_for);
    EXPECT_TRUE(requests.back().loop);
    EXPECT_TRUE(bed.sound().playing());
}

TEST(SndPlaySound, QuietWithoutASoundDevice)
{
    EXPECT_FALSE(sndPlaySound("SystemDefault", SND_ASYNC)); // no back end at all
    // Stopping succeeds even with nothing to stop and no back end.
    EXPECT_TRUE(sndPlaySound(nullptr, 0));

    headless::TestBed bed;
    bed.sound().remove_device();
    EXPECT_FALSE(sndPlaySound("SystemDefault", SND_SYNC));
    EXPECT_FALSE(bed.sound().playing());
}

} // namespace
