// A title of 21 CJK characters (63 bytes) through the whole program: the file gives it to the
// list, the change panel shows it and Ok keeps it, the report prints it, and the file gets it
// back whole. A 22nd character in the file is cut at a whole character.
#include "program/control_ids.h"
#include "tests/print/print_bed.h"
#include "tests/support/program_dir.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using program_test::ProgramDir;

std::string kanji(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "\xE6\x97\xA5";
    return text;
}

TEST(WideTitle, TwentyOneCjkCharactersAreKeptWholeEverywhere)
{
    headless::TestBed bed("1994-04-12 10:00:00");
    const ProgramDir set(bed);
    set.write(1, "Title", kanji(21).c_str());
    set.write(2, "Title", kanji(22).c_str());
    TempDir config;
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    bed.printing().set_printers({ { "Office", "CUPS", "ipp://localhost/printers/Office", true } });
    std::string listed_first, listed_second, edited;
    bed.then([&] {
           listed_first = bed.text(kFirstProgramBox);
           listed_second = bed.text(kFirstProgramBox + 1);
       })
        .menu(IDM_CHANGE1)
        .then([&] { edited = bed.text(kTitleEdit); })
        .click(kOkButton)
        .menu(IDM_PRINT)
        .wait(1)
        .close_main();

    EXPECT_EQ(set.run(), 0);
    ::unsetenv("XDG_CONFIG_HOME");

    EXPECT_EQ(listed_first, kanji(21));
    EXPECT_EQ(listed_second, kanji(21));
    EXPECT_EQ(edited, kanji(21));
    EXPECT_EQ(set.read(1, "Title"), kanji(21));
    // Ok saved the whole set; entry 2's longer value was not edited, so the file keeps it.
    EXPECT_EQ(set.read(2, "Title"), kanji(22));
    ASSERT_EQ(bed.printing().jobs().size(), 1u);
    const headless::RecordedJob& job = *bed.printing().jobs().front();
    ASSERT_GE(job.lines.size(), 6u);
    EXPECT_EQ(job.lines[1].text, "Title: " + kanji(21) + ", Program: ");
    EXPECT_EQ(job.lines[3].text, "Title: " + kanji(21) + ", Program: ");
}

} // namespace
