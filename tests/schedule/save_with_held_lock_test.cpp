// A schedule file whose lock another program holds: the save gives up after a short wait, the
// user is told once, and the next save that gets the lock writes everything.
#include "platform/headless/test_bed.h"
#include "platform/profile/ini_file_lock.h"
#include "tests/platform/profile/lock_holder.h"
#include "tests/schedule/schedule_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

TEST_F(ScheduleFile, HeldLockFailsTheSaveOnceAndTheNextFreeSaveWritesTheChange)
{
    // The bed is made before the first save, so a box opened by any save here is kept in
    // message_boxes().
    headless::TestBed bed;
    // Saved before the lock is taken, so the file already exists with cleared entries when it is
    // searched for "Kept".
    SaveSchedule();
    LockHolder other_copy(path() + ".lock");
    std::strcpy(TheSched[2].title, "Kept");
    TheSched[2].enabled = 1;

    // One answer serves both failing saves, because only the first may open a box.
    bed.answer_box(IDOK);
    const auto start = std::chrono::steady_clock::now();
    SaveSchedule();
    SaveSchedule();
    const auto waited = std::chrono::steady_clock::now() - start;
    // Each of the two saves may use up the full wait limit; the extra second is slack for a slow
    // machine.
    EXPECT_LT(waited, 2 * profile::kLockWaitLimit + std::chrono::seconds(1));
    ASSERT_EQ(bed.message_boxes().size(), 1u);
    const std::string& text = bed.message_boxes()[0].text;
    EXPECT_NE(
        text.find(path() + ":\nAnother program is holding the file's lock."), std::string::npos)
        << text;
    // The change is missing from the file but stays in TheSched, which is where the save after the
    // release takes it from.
    EXPECT_EQ(file_bytes().find("Kept"), std::string::npos);
    EXPECT_STREQ(TheSched[2].title, "Kept");

    other_copy.release();
    SaveSchedule();
    EXPECT_EQ(bed.message_boxes().size(), 1u);
    LoadSchedule();
    EXPECT_STREQ(TheSched[2].title, "Kept");
    EXPECT_EQ(TheSched[2].enabled, 1);
}

TEST_F(ScheduleFile, PlantedLockLinkIsNamedInTheReport)
{
    headless::TestBed bed;
    SaveSchedule();
    // create_symlink throws if the name is taken, so a lock file left by the first save has to go.
    std::filesystem::remove(path() + ".lock");
    std::filesystem::create_symlink(dir().file("elsewhere"), path() + ".lock");
    std::strcpy(TheSched[0].title, "Kept");

    bed.answer_box(IDOK);
    SaveSchedule();
    ASSERT_EQ(bed.message_boxes().size(), 1u);
    const std::string& text = bed.message_boxes()[0].text;
    EXPECT_NE(
        text.find(":\nThe lock file beside it is not a plain file of yours."), std::string::npos)
        << text;
    // The link's target never existed, so finding it now would mean the save had created a file
    // through the link.
    EXPECT_FALSE(std::filesystem::exists(dir().file("elsewhere")));
}

} // namespace
