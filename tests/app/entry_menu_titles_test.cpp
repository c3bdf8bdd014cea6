// File > Change Program and Delete Program name each entry after its number, from start-up on,
// and follow the titles as Ok and Delete change them.
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "program/command_ids.h"
#include "program/control_ids.h"
#include "tests/support/program_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using program_test::ProgramDir;

// The Change Program items' texts, checked against the Delete Program items' on the way.
std::vector<std::string> item_texts(const headless::TestBed& bed)
{
    std::vector<std::string> texts;
    for (UINT entry = 0; entry < 5; ++entry) {
        const std::optional<std::string> change = bed.menu_text(IDM_CHANGE1 + entry);
        EXPECT_EQ(change, bed.menu_text(IDM_DELETE1 + entry)) << "entry " << entry + 1;
        texts.push_back(change.value_or("(none)"));
    }
    return texts;
}

// A '&' in a title marks no mnemonic and a tab starts no shortcut; an empty title leaves the
// number alone.
TEST(EntryMenuTitles, NameTheEntriesFromStartUpOn)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    program.write(1, "Title", "Backup");
    program.write(3, "Title", "Salt & pepper");
    program.write(4, "Title", "");
    program.write(5, "Title", "Tea\ttime");
    std::vector<std::string> at_start;
    bed.then([&] { at_start = item_texts(bed); }).close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(at_start,
        (std::vector<std::string> {
            "&1 Backup", "&2 Program 2", "&3 Salt && pepper", "&4", "&5 Tea time" }));
}

TEST(EntryMenuTitles, FollowOkAndDeleteButNotCancel)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    program.write(1, "Title", "Backup");
    program.write(2, "Title", "Mail");
    std::vector<std::string> after_ok, after_cancel, after_delete;
    bed.menu(IDM_CHANGE1 + 1)
        .type(kTitleEdit, "Post")
        .click(kOkButton)
        .then([&] { after_ok = item_texts(bed); })
        .menu(IDM_CHANGE1)
        .type(kTitleEdit, "Typed over")
        .click(kCancelButton)
        .then([&] { after_cancel = item_texts(bed); })
        .menu(IDM_DELETE1)
        .then([&] { after_delete = item_texts(bed); })
        .close_main();

    EXPECT_EQ(program.run(), 0);

    const std::vector<std::string> saved { "&1 Backup", "&2 Post", "&3 Program 3", "&4 Program 4",
        "&5 Program 5" };
    EXPECT_EQ(after_ok, saved);
    EXPECT_EQ(after_cancel, saved);
    EXPECT_EQ(after_delete[0], "&1 Program 1");
    EXPECT_EQ(after_delete[1], "&2 Post");
}

} // namespace
