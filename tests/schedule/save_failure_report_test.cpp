// A schedule file that cannot be written is reported once, until a save succeeds again.
#include "platform/headless/test_bed.h"
#include "schedule/save_failure_report.h"
#include "tests/schedule/schedule_fixture.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

using test_support::PrintTo;

struct FailureCase {
    const char* name;
    int error_number;
    const char* reason; // the second line
    const char* remedy; // the third line starts with it
};

class SaveFailureText : public testing::TestWithParam<FailureCase> { };

// The file first, then why, then what to do about it; every text ends saying what is kept.
TEST_P(SaveFailureText, NamesTheFileTheReasonAndTheRemedy)
{
    const FailureCase& row = GetParam();
    const std::string text
        = save_failure_text("/home/ann/.local/share/korvalen/KORVALEN.INI", row.error_number);
    EXPECT_TRUE(text.starts_with(
        std::string("The schedule could not be saved to /home/ann/.local/share/korvalen/"
                    "KORVALEN.INI:\n")
        + row.reason + ".\n" + row.remedy))
        << text;
    EXPECT_TRUE(text.ends_with("are lost when Korvalen ends.")) << text;
}

INSTANTIATE_TEST_SUITE_P(Reasons, SaveFailureText,
    testing::Values(
        FailureCase { "HeldLock", EWOULDBLOCK, "Another program is holding the file's lock",
            "Wait until the program that holds it is done" },
        FailureCase { "StrangeLockFile", ENOLCK,
            "The lock file beside it is not a plain file of yours",
            "Remove /home/ann/.local/share/korvalen/KORVALEN.INI.lock." },
        FailureCase { "NoPermission", EACCES, std::strerror(EACCES),
            "Make the file and its folder writable for you (chmod u+w "
            "/home/ann/.local/share/korvalen/ /home/ann/.local/share/korvalen/KORVALEN.INI)." },
        FailureCase { "DiskFull", ENOSPC, std::strerror(ENOSPC), "Free some space on the disk." },
        FailureCase { "FolderGone", ENOENT, std::strerror(ENOENT),
            "The folder /home/ann/.local/share/korvalen/ is gone" },
        FailureCase { "Other", EIO, std::strerror(EIO),
            "Check that you can write to /home/ann/.local/share/korvalen/." }),
    test_support::RowName());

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
    EXPECT_EQ(box.text, save_failure_text(unwritable, ENOENT));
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
