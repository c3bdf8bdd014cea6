/*
 * Checks which sound an alarm asks for and how long it plays. The table passes program texts
 * straight to alarm_sound_name, while the second test runs the whole program on the bed's
 * simulated clock with two alarms, one naming a wave file and one falling back to the default.
 * Steps and answers are queued on the bed before the run starts, and the expectations then read
 * what the bed recorded.
 */
#include "platform/headless/test_bed.h"
#include "scheduler/alarm_sound.h"
#include "tests/scheduler/schedule_scenario.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using program_test::ProgramDir;

using test_support::PrintTo;

using headless::SoundRequest;
using scheduler_test::answer_open_box;
using scheduler_test::write_entry;

struct SoundCase {
    const char* name;
    const char* program;
    const char* sound;
};

class AlarmSoundName : public testing::TestWithParam<SoundCase> { };

TEST_P(AlarmSoundName, IsTheProgramOnlyWhenItNamesAWaveFile)
{
    const SoundCase& row = GetParam();
    EXPECT_STREQ(alarm_sound_name(row.program), row.sound);
}

// The last three letters decide, in either case and with or without a dot, but the text needs at
// least six characters: "ab.wav" is taken and "a.wav" is not. A name that is taken comes back
// unchanged, capitals included.
INSTANTIATE_TEST_SUITE_P(Programs, AlarmSoundName,
    testing::Values(SoundCase { "WaveFile", "chime.wav", "chime.wav" },
        SoundCase { "UpperCase", "CHIME.WAV", "CHIME.WAV" },
        SoundCase { "MixedCase", "/home/me/Chime.Wav", "/home/me/Chime.Wav" },
        SoundCase { "FiveCharacters", "a.wav", "SystemDefault" },
        SoundCase { "SixCharacters", "ab.wav", "ab.wav" },
        SoundCase { "EndsInWavWithoutDot", "C:\\SOUNDS\\BIGWAV", "C:\\SOUNDS\\BIGWAV" },
        SoundCase { "Empty", "", "SystemDefault" },
        SoundCase { "OtherExtension", "chime.mp3", "SystemDefault" },
        SoundCase { "WavNotAtTheEnd", "chime.wav.bak", "SystemDefault" }),
    test_support::RowName());

// The alarm's sound plays while its box is open and stops when the box closes; a program text
// that names no wave file plays the desktop's default alarm.
TEST(AlarmSound, PlaysWhileTheBoxIsOpenAndStopsWhenItCloses)
{
    const TempDir dir;
    const std::string chime = dir.file("chime.wav");
    write_bytes(chime, "RIFF");
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir set(bed);
    write_entry(set, 1, { "Chime", "09:00AM", "M", "1", chime.c_str() });
    write_entry(set, 2, { "Default", "09:10AM", "M", "1", "a.wav" });
    bool playing_in_box = false;
    std::vector<SoundRequest> requests_in_box;
    // Starts at -1, which no count of stops can equal, so the check for 0 fails if the queued step
    // never ran.
    int stops_in_box = -1;
    // Queued ahead of the first answer, so it looks while the 9:00 box is still up.
    bed.wait_until("2026-12-21 09:00:30").then([&] {
        playing_in_box = bed.sound().playing();
        requests_in_box = bed.sound().requests();
        stops_in_box = bed.sound().stops();
    });
    answer_open_box(bed).wait_until("2026-12-21 09:10:30");
    answer_open_box(bed).close_main();

    EXPECT_EQ(set.run(), 0);

    EXPECT_TRUE(playing_in_box);
    EXPECT_EQ(stops_in_box, 0);
    EXPECT_EQ(requests_in_box,
        (std::vector<SoundRequest> { { SoundRequest::Source::File, chime, true, true, false } }));
    // Stops the test here if a request is missing, since the next line indexes the second one.
    ASSERT_EQ(bed.sound().requests().size(), 2u);
    EXPECT_EQ(bed.sound().requests()[1].source, SoundRequest::Source::Event);
    // One stop for each of the two boxes closed.
    EXPECT_EQ(bed.sound().stops(), 2);
    EXPECT_FALSE(bed.sound().playing());
    EXPECT_EQ(bed.message_boxes().size(), 2u);
}

} // namespace
