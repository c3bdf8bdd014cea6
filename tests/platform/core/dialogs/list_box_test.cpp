// The LISTBOX class on the test bed: lines and selection set by the program, the user's choices
// told to the parent, and its place among the dialog manager's keys.
#include "tests/platform/core/layer_fixture.h"

#include "platform/core/accessibility/accessibility.h"
#include "platform/core/backend/native_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace layer_test;

namespace {

enum : int { kHistoryLabel = 30, kHistory = 31, kQuiet = 32, kClose = 33 };

// The set is static because the bed is given its address and uses it after this function has
// returned. Two things in the template matter to the tests: the label stands right before
// kHistory, which ties its mnemonic and name to that list, and kQuiet lacks LBS_NOTIFY, so it
// stays silent.
const ModuleResourceSet& list_resources()
{
    constexpr DWORD child = WS_CHILD | WS_VISIBLE;
    static const ModuleResourceSet resources {
        { {
            "LISTDLG",
            WS_CHILD | WS_VISIBLE,
            0,
            0,
            200,
            120,
            "",
            "MS Sans Serif",
            8,
            {
                { "STATIC", "&History:", kHistoryLabel, child, 4, 4, 60, 8 },
                { "LISTBOX", "", kHistory, child | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY,
                    4, 14, 190, 60 },
                { "LISTBOX", "", kQuiet, child | WS_BORDER | WS_TABSTOP, 4, 78, 190, 20 },
                { "BUTTON", "&Close", kClose, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 150, 102, 40,
                    14 },
            },
        } },
        {},
        {},
    };
    return resources;
}

// A dialog with kHistory already filled and kQuiet empty. As members are built in order, the bed
// exists before the windows and the main window before its child dialog.
struct ListBed {
    headless::TestBed bed { "2026-12-21 09:00:00", "UTC", &list_resources() };
    const MainWindow main;
    HWND dialog = CreateDialog(1, "LISTDLG", main, test_dialog_proc);

    // The lines are added once the dialog exists, and the log is cleared last, so a test sees only
    // its own traffic.
    explicit ListBed(const std::vector<const char*>& lines = { "first", "second", "third" })
    {
        for (const char* line : lines)
            SendDlgItemMessage(dialog, kHistory, LB_ADDSTRING, 0, line);
        log().clear();
    }
    // For messages whose lParam is a number. Texts and buffers go straight to SendDlgItemMessage,
    // because an LPARAM cannot carry a pointer here.
    LONG send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendDlgItemMessage(dialog, kHistory, message, wParam, lParam);
    }
    // Line `index` read into a buffer of exactly LB_GETTEXTLEN + 1 bytes.
    std::string line(WPARAM index)
    {
        // Filling the buffer with '#' makes the check on its last byte mean something: a zero
        // there was written by the list box and was not left from the start.
        std::vector<char> buffer(static_cast<std::size_t>(send(LB_GETTEXTLEN, index)) + 1, '#');
        EXPECT_EQ(SendDlgItemMessage(dialog, kHistory, LB_GETTEXT, index, buffer.data()),
            static_cast<LONG>(buffer.size() - 1));
        EXPECT_EQ(buffer.back(), '\0');
        return buffer.data();
    }
    std::vector<std::pair<int, int>> run()
    {
        bed.run();
        return commands();
    }
};

using Commands = std::vector<std::pair<int, int>>;
using Lines = std::vector<std::string>;

} // namespace

TEST(ListBox, TheProgramAddsReadsSelectsAndClearsLinesWithoutNotification)
{
    // Starting without lines lets the indices returned by LB_ADDSTRING be checked from 0.
    ListBed d(std::vector<const char*> {});
    EXPECT_EQ(SendDlgItemMessage(d.dialog, kHistory, LB_ADDSTRING, 0, "Backup started"), 0);
    // Bytes come back as they went in, whatever their encoding.
    EXPECT_EQ(SendDlgItemMessage(d.dialog, kHistory, LB_ADDSTRING, 0, "caf\xC3\xA9 \xE9t\xE9"), 1);
    EXPECT_EQ(d.send(LB_GETCOUNT), 2);
    // The length is in bytes: three letters, two bytes for the UTF-8 accent, a space, and three
    // single bytes make 9.
    EXPECT_EQ(d.send(LB_GETTEXTLEN, 1), 9);
    EXPECT_EQ(d.line(1), "caf\xC3\xA9 \xE9t\xE9");
    EXPECT_EQ(d.bed.lines(kHistory), (Lines { "Backup started", "caf\xC3\xA9 \xE9t\xE9" }));
    // Adding lines selects none of them.
    EXPECT_EQ(d.send(LB_GETCURSEL), LB_ERR);

    EXPECT_EQ(d.send(LB_SETCURSEL, 1), 1);
    EXPECT_EQ(d.send(LB_GETCURSEL), 1);
    EXPECT_EQ(d.bed.selected_line(kHistory), 1);
    // A line that does not exist selects none.
    EXPECT_EQ(d.send(LB_SETCURSEL, 2), LB_ERR);
    EXPECT_EQ(d.send(LB_GETCURSEL), LB_ERR);
    // Selects a line first, so that the next call is seen to clear it. Passing -1 removes the
    // selection and still returns LB_ERR, so that result alone does not mean a failure.
    d.send(LB_SETCURSEL, 0);
    EXPECT_EQ(d.send(LB_SETCURSEL, static_cast<WPARAM>(-1)), LB_ERR);
    EXPECT_EQ(d.send(LB_GETCURSEL), LB_ERR);

    // A line is selected before the reset to show that clearing the lines clears the selection
    // too.
    d.send(LB_SETCURSEL, 1);
    EXPECT_EQ(d.send(LB_RESETCONTENT), 0);
    EXPECT_EQ(d.send(LB_GETCOUNT), 0);
    EXPECT_EQ(d.send(LB_GETCURSEL), LB_ERR);
    EXPECT_TRUE(commands().empty());
}

TEST(ListBox, WhatNamesNoLineOrNoPointerIsAnError)
{
    ListBed d;
    char buffer[16] = "untouched";
    // The messages are sent while the array is being built, in row order, and the loop only
    // compares the results. The buffer and the line count checked afterwards show that the refused
    // calls changed nothing.
    const struct {
        const char* name;
        LONG result;
        LONG expected;
    } rows[] = {
        { "text of a line past the end",
            SendDlgItemMessage(d.dialog, kHistory, LB_GETTEXT, 3, buffer), LB_ERR },
        { "length of a line past the end", d.send(LB_GETTEXTLEN, 3), LB_ERR },
        // A plain number stands for no text: a pointer cannot travel in 32 bits.
        { "a line added from a number", d.send(LB_ADDSTRING, 0, 0x1234), LB_ERR },
        { "a line added from a null text",
            SendDlgItemMessage(d.dialog, kHistory, LB_ADDSTRING, 0, static_cast<LPCSTR>(nullptr)),
            LB_ERR },
        // A text is lent to be read, never to be written into.
        { "a line copied into a text",
            SendDlgItemMessage(
                d.dialog, kHistory, LB_GETTEXT, 0, static_cast<LPCSTR>("do not write here")),
            LB_ERR },
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.result, row.expected) << row.name;
    EXPECT_STREQ(buffer, "untouched");
    EXPECT_EQ(d.send(LB_GETCOUNT), 3);
}

TEST(ListBox, TheUsersChoicesReachTheParentOfANotifyingListBoxOnly)
{
    ListBed d;
    SendDlgItemMessage(d.dialog, kQuiet, LB_ADDSTRING, 0, "only");
    d.bed.select_line(kHistory, 1)
        .select_line(kHistory, 1) // the same line again changes nothing
        .double_click_line(kHistory, 2)
        .select_line(kQuiet, 0);
    d.bed.run();
    EXPECT_EQ(commands(),
        (Commands {
            { kHistory, LBN_SELCHANGE }, { kHistory, LBN_SELCHANGE }, { kHistory, LBN_DBLCLK } }));
    EXPECT_EQ(d.send(LB_GETCURSEL), 2);
    EXPECT_EQ(d.bed.selected_line(kQuiet), 0);
    // The silent list still takes the selection and the focus; only the notice to the parent is
    // left out.
    EXPECT_EQ(d.bed.focused_id(), kQuiet);
}

TEST(ListBox, TakesPartInTabOrderMnemonicsAndEnterLikeAnEdit)
{
    ListBed d;
    // From the last tab stop, Tab wraps to kHistory, passing over the label, and Shift+Tab returns
    // to kClose.
    SetFocus(GetDlgItem(d.dialog, kClose));
    std::vector<int> seen;
    auto note = [&] { seen.push_back(d.bed.focused_id()); };
    d.bed.key(VK_TAB).then(note).key(VK_TAB, true).then(note);
    // The label's mnemonic leads to the list; in the list a plain letter is no mnemonic, and the
    // arrows are the list's own.
    d.bed.mnemonic('h').then(note).key(VK_DOWN).then(note);
    // Posts the bare character, unlike mnemonic(). If the dialog took it for the mnemonic of
    // Close, there would be a second click and the focus would leave the list; the one click
    // expected comes from Enter pressing the default button.
    d.bed.then([] { core::post_char('c', {}); }).then(note).key(VK_RETURN);
    EXPECT_EQ(d.run(), (Commands { { kClose, BN_CLICKED } }));
    EXPECT_EQ(seen, (std::vector<int> { kHistory, kClose, kHistory, kHistory, kHistory }));
    // The name is the label's text "&History:" without the ampersand and the colon.
    EXPECT_EQ(core::accessible_name(GetDlgItem(d.dialog, kHistory)), "History");
}
