// The change panel by keyboard alone: Tab visits the controls in their order on screen, every
// control the user can reach has a mnemonic of its own, and the arrows stay in the days' group.
#include "platform/api/resources.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "program/command_ids.h"
#include "program/control_ids.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using program_test::ProgramDir;
using test_support::PrintTo;

const DialogTemplate& change_template()
{
    for (const DialogTemplate& each : ModuleResources().dialogs) {
        if (each.name == "CHANGEDLG")
            return each;
    }
    ADD_FAILURE() << "no CHANGEDLG";
    return ModuleResources().dialogs.front();
}

char marked_letter(std::string_view text)
{
    const std::size_t at = text.find('&');
    return at == std::string_view::npos || at + 1 == text.size()
        ? 0
        : static_cast<char>(std::toupper(static_cast<unsigned char>(text[at + 1])));
}

void write_mail_entry(const ProgramDir& program)
{
    program_test::write_entry(program, 2,
        { .title = "Mail", .time = "07:15PM", .days = "S", .alarm = "0", .program = "/bin/true" });
}

// Over the template: each tab stop has a mnemonic, on its label for an edit, on its row of the
// accessibility table for the time; the Sound label's, set when Alarm only is ticked, too; and
// no two are alike. The menu bar's File and Help keep Alt+F and Alt+H.
TEST(ChangePanelMnemonics, EveryReachableControlHasItsOwn)
{
    const DialogTemplate& change = change_template();
    std::map<char, std::string> owners { { 'F', "the File menu" }, { 'H', "the Help menu" },
        { marked_letter("Soun&d:"), "the Sound label" } };
    auto claim = [&owners](char letter, const std::string& owner) {
        EXPECT_NE(letter, 0) << owner << " has no mnemonic";
        const auto [at, fresh] = owners.emplace(letter, owner);
        EXPECT_TRUE(fresh) << owner << " shares " << letter << " with " << at->second;
    };
    for (std::size_t i = 0; i < change.items.size(); ++i) {
        const DialogItemTemplate& item = change.items[i];
        if (!(item.style & WS_TABSTOP))
            continue;
        std::string owner = std::string(item.className) + " " + std::to_string(item.id);
        char letter = marked_letter(item.text);
        if (item.className == "EDIT" && i > 0)
            letter = marked_letter(change.items[i - 1].text);
        for (const AccessibleItemTemplate& entry : change.accessibleItems) {
            if (entry.id == item.id && entry.mnemonic)
                letter = entry.mnemonic;
        }
        claim(letter, owner);
    }
}

struct MnemonicRow {
    const char* name;
    char letter;
    int focused; // the control that has the focus afterwards
};

class ChangePanelMnemonic : public testing::TestWithParam<MnemonicRow> { };

// Alt with the letter from the Title edit reaches the control: a label passes the focus to its
// edit, a box or button takes it, the time takes it.
TEST_P(ChangePanelMnemonic, ReachesItsControl)
{
    const MnemonicRow& row = GetParam();
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_mail_entry(program);
    int focused = 0;
    bed.menu(IDM_CHANGE1 + 1)
        .mnemonic(row.letter)
        .then([&] { focused = bed.focused_id(); })
        .click(kCancelButton)
        .close_main();

    EXPECT_EQ(program.run(), 0);
    EXPECT_EQ(focused, row.focused);
}

INSTANTIATE_TEST_SUITE_P(Letters, ChangePanelMnemonic,
    testing::Values(MnemonicRow { "ProgramLabel", 'g', kProgramEdit },
        MnemonicRow { "Thursday", 'u', kFirstDayBox + 4 },
        MnemonicRow { "Sunday", 'n', kFirstDayBox }, MnemonicRow { "Time", 'k', kTimeStatic },
        MnemonicRow { "Pm", 'p', kPmButton }, MnemonicRow { "RunOnce", 'y', kRunOnceBox },
        MnemonicRow { "CatchUp", 'i', kCatchUpBox }),
    test_support::RowName());

// Tab runs down the left side, the days column by column, then the right column from the time
// to Catch up, then the push buttons, and wraps to the Title edit.
TEST(ChangePanelTabs, VisitTheControlsInTheirOrderOnScreen)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_mail_entry(program);
    std::vector<int> visited;
    bed.menu(IDM_CHANGE1 + 1);
    for (int tab = 0; tab < 19; ++tab)
        bed.then([&] { visited.push_back(bed.focused_id()); }).key(VK_TAB);
    bed.click(kCancelButton).close_main();

    EXPECT_EQ(program.run(), 0);
    // The time is PM, so Tab lands on Pm in the Am/Pm pair.
    EXPECT_EQ(visited,
        (std::vector<int> { kTitleEdit, kProgramEdit, kFirstDayBox + 1, kFirstDayBox + 2,
            kFirstDayBox + 3, kFirstDayBox + 4, kFirstDayBox + 5, kFirstDayBox + 6, kFirstDayBox,
            kTimeStatic, kPmButton, kRunOnceBox, kSkipNextBox, kAlarmOnlyBox, kCatchUpBox,
            kOkButton, kCancelButton, kBrowseButton, kTitleEdit }));
}

struct ArrowRow {
    const char* name;
    int from;
    WPARAM key;
    int to;
};

class ChangePanelDaysArrows : public testing::TestWithParam<ArrowRow> { };

// Up and Down move among the seven days and wrap there, never onto the time or the Program edit.
TEST_P(ChangePanelDaysArrows, StayInTheDays)
{
    const ArrowRow& row = GetParam();
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_mail_entry(program);
    int focused = 0;
    bed.menu(IDM_CHANGE1 + 1)
        .then([&] { SetFocus(GetDlgItem(GetParent(GetFocus()), row.from)); })
        .key(row.key)
        .then([&] { focused = bed.focused_id(); })
        .click(kCancelButton)
        .close_main();

    EXPECT_EQ(program.run(), 0);
    EXPECT_EQ(focused, row.to);
}

INSTANTIATE_TEST_SUITE_P(Keys, ChangePanelDaysArrows,
    testing::Values(
        ArrowRow { "DownFromSundayWrapsToMonday", kFirstDayBox, VK_DOWN, kFirstDayBox + 1 },
        ArrowRow { "UpFromMondayWrapsToSunday", kFirstDayBox + 1, VK_UP, kFirstDayBox },
        ArrowRow { "DownFromThursdayGoesOnToFriday", kFirstDayBox + 4, VK_DOWN, kFirstDayBox + 5 }),
    test_support::RowName());

} // namespace
