// A schedule file that cannot be written is reported once, until a save succeeds again.
#include "platform/headless/test_bed.h"
#include "tests/schedule/schedule_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

TEST_F(ScheduleFile, UnwritableFileIsReportedOnceWhileTheChangeStaysInMemory)
{
    headless::TestBed bed;
    SaveSchedule(); // a save that works: whatever failed before in this process is forgotten
    const std::string unwritable = dir().file("missing/KORVALEN.INI");
    point_at(unwritable);
    std::strcpy(TheSched[0].title, "Kept");

    // The box's own loop runs a further failing save, as a timer tick's time check would; a
    // second box would find no answer in the script and fail the test.
    bed.then([] { SaveSchedule(); }).answer_box(IDOK);
    SaveSchedule();
    SaveSchedule();

    ASSERT_EQ(bed.message_boxes().size(), 1u);
    const headless::ShownMessageBox& box = bed.message_boxes()[0];
    EXPECT_NE(box.text.find(unwritable), std::string::npos) << box.text;
    EXPECT_NE(box.text.find(std::strerror(ENOENT)), std::string::npos) << box.text;
    EXPECT_EQ(box.caption, "Korvalen");
    EXPECT_EQ(box.style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(box.owner, hWndMain);
    EXPECT_STREQ(TheSched[0].title, "Kept");

    point_at(path());
    SaveSchedule();
    point_at(unwritable);
    bed.answer_box(IDOK);
    SaveSchedule();
    EXPECT_EQ(bed.message_boxes().size(), 2u);
}

} // namespace
