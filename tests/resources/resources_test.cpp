/*
 * Checks the dialog templates, the main menu and the icon that ModuleResources() supplies. The
 * tests read these tables directly, except for two that set up a headless::TestBed first because
 * they build dialogs or load the icon through the window functions. Small helpers look up a dialog
 * by name, collect its control ids, find the Alt letter in a text and flatten the menu tree for
 * comparison. Counts, ids, order and menu texts are spelled out here, so a change to a resource
 * needs the matching change in these tests.
 */
#include "platform/core/windows/resource_registry.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "program/control_ids.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

// An unknown name throws, so a renamed template fails the test that asks for it instead of being
// passed over.
const DialogTemplate& dialog(std::string_view name)
{
    for (const DialogTemplate& found : ModuleResources().dialogs) {
        if (found.name == name)
            return found;
    }
    throw std::runtime_error("no dialog template " + std::string(name));
}

// Items with id -1 are left out: several may share that value, and they cannot be told apart by
// id. The rest keep the template's order, which the tab order test relies on.
std::vector<int> addressed_ids(const DialogTemplate& dialog)
{
    std::vector<int> ids;
    for (const DialogItemTemplate& item : dialog.items) {
        if (item.id != -1)
            ids.push_back(item.id);
    }
    return ids;
}

TEST(DialogTemplates, AddressedControlsHaveUniqueIds)
{
    ASSERT_EQ(ModuleResources().dialogs.size(), 6u);
    for (const DialogTemplate& each : ModuleResources().dialogs) {
        const std::vector<int> ids = addressed_ids(each);
        // A set drops repeats, so ids 1, 2, 2 would give a size of 2 against 3.
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << each.name;
    }
}

// The dialog manager moves the focus in the order of the template's items, so the order of this
// list is what the user meets with the Tab key.
TEST(DialogTemplates, ChangePanelControlsComeInTabOrder)
{
    const DialogTemplate& change = dialog("CHANGEDLG");
    // The list below has 23 ids, so two of the 25 items carry -1. The day boxes run from index 1
    // to 6 and index 0 comes last.
    EXPECT_EQ(change.items.size(), 25u);
    EXPECT_EQ(addressed_ids(change),
        (std::vector<int> { kEntryLabel, kTitleEdit, kProgramLabel, kProgramEdit, kFirstDayBox + 1,
            kFirstDayBox + 2, kFirstDayBox + 3, kFirstDayBox + 4, kFirstDayBox + 5,
            kFirstDayBox + 6, kFirstDayBox, kTimeStatic, kHourArrows, kMinuteArrows, kAmButton,
            kPmButton, kRunOnceBox, kSkipNextBox, kAlarmOnlyBox, kCatchUpBox, kOkButton,
            kCancelButton, kBrowseButton }));
}

LRESULT parent_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(window, message, wParam, lParam);
}

// Returning FALSE leaves every message to the dialog manager, so what is tested is the template
// alone and not the program's own dialog code.
BOOL silent_dialog_proc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// Every template builds in the dialog manager with each addressed control reachable by its id.
TEST(DialogTemplates, EveryTemplateBuildsWithItsControls)
{
    // The bed comes before the first window call and, as a local declared first, outlives the
    // windows, which are destroyed by hand below.
    headless::TestBed bed;
    WNDCLASS parent_class {};
    parent_class.lpfnWndProc = parent_proc;
    parent_class.lpszClassName = "ResourceTestParent";
    ASSERT_TRUE(RegisterClass(&parent_class));
    const HWND parent = CreateWindow(
        "ResourceTestParent", "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, 0, 0, 1, nullptr);
    ASSERT_NE(parent, 0);

    for (const DialogTemplate& each : ModuleResources().dialogs) {
        // The template's name is copied into a string because CreateDialog needs a terminating
        // zero, which a string_view does not promise.
        const std::string name(each.name);
        const HWND created = CreateDialog(1, name.c_str(), parent, silent_dialog_proc);
        ASSERT_NE(created, 0) << name;
        for (int id : addressed_ids(each))
            EXPECT_NE(GetDlgItem(created, id), 0) << name << " control " << id;
        DestroyWindow(created);
    }
    DestroyWindow(parent);
}

// The letter after a lone '&' in upper case, or 0.
char mnemonic(std::string_view text)
{
    // The loop stops one short of the end, so an '&' with nothing after it gives no letter.
    // "E&xit" gives 'X'.
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == '&' && text[at + 1] != '&')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(text[at + 1])));
        // A doubled '&' stands for a plain one and both are stepped over; otherwise the second one
        // in "R&&D" would yield 'D'.
        if (text[at] == '&')
            ++at;
    }
    return 0;
}

// Alt and a letter on a panel clicks one control only, and never one when the menu bar takes
// that letter.
TEST(DialogTemplates, PanelMnemonicsAreTheirOwnAndLeaveTheMenuBarsLetters)
{
    // Only the top level counts, as those are the letters that Alt reaches directly: "&File" and
    // "&Help" give F and H.
    std::set<char> menu_bar;
    for (const MenuItemTemplate& item : ModuleResources().menus.at(0).items)
        menu_bar.insert(mnemonic(item.text));
    for (const char* panel : { "MAINDLG", "CHANGEDLG" }) {
        std::set<char> taken;
        for (const DialogItemTemplate& item : dialog(panel).items) {
            const char letter = mnemonic(item.text);
            // Texts without a letter all give 0 and would be reported as duplicates of each other.
            if (letter == 0)
                continue;
            EXPECT_TRUE(taken.insert(letter).second) << panel << " " << item.text;
            EXPECT_FALSE(menu_bar.count(letter)) << panel << " " << item.text;
        }
    }
}

// The maker's notice lines follow the OK button, the date and its label; each fits its box at
// the dialog font's average character width of 4 dialog units.
TEST(DialogTemplates, AboutBoxNoticesFitTheirBoxes)
{
    const std::vector<DialogItemTemplate>& items = dialog("ABOUTDLG").items;
    ASSERT_EQ(items.size(), 9u);
    // The first three items are not notices, so the check starts at index 3 and covers the
    // remaining six.
    for (std::size_t i = 3; i < items.size(); ++i) {
        // A box at least 15 units high is taken to hold two lines. With a width of 100 units that
        // allows 100 * 2 / 4 = 50 characters, and a lower box 25.
        const int lines = items[i].cy >= 15 ? 2 : 1;
        EXPECT_LE(static_cast<int>(items[i].text.size()) * 4, items[i].cx * lines) << items[i].text;
    }
}

// One menu entry with its nesting level, so that a whole menu tree can be compared as a plain list
// with ==.
struct FlatMenuItem {
    int depth;
    std::string text;
    UINT id;
    UINT flags;
    bool operator==(const FlatMenuItem&) const = default;
};

// Each item is written before its submenu, whose items follow at depth + 1. An item moved to
// another submenu therefore shows up as a changed order or depth.
void flatten(const std::vector<MenuItemTemplate>& items, int depth, std::vector<FlatMenuItem>& out)
{
    for (const MenuItemTemplate& item : items) {
        out.push_back({ depth, std::string(item.text), item.id, item.flags });
        flatten(item.items, depth + 1, out);
    }
}

// GoogleTest finds this function through the type's namespace and uses it to show readable items
// when the lists differ.
void PrintTo(const FlatMenuItem& item, std::ostream* out)
{
    *out << item.depth << " '" << item.text << "' " << item.id << " " << item.flags;
}

// "&1" to "&5". Appended rather than "&" + std::to_string(): GCC 12 at -O3 reports a false
// -Wrestrict overlap inside the inlined string insert that operator+ uses.
std::string set_label(int set)
{
    std::string label = "&";
    label += std::to_string(set);
    return label;
}

TEST(MainMenu, HoldsEveryItemInOrder)
{
    ASSERT_EQ(ModuleResources().menus.size(), 1u);
    const MenuTemplate& menu = ModuleResources().menus[0];
    EXPECT_EQ(menu.name, "KORVALEN");
    std::vector<FlatMenuItem> items;
    flatten(menu.items, 0, items);

    std::vector<FlatMenuItem> expected {
        { 0, "&File", 0, MF_POPUP },
        { 1, "&Print Schedules\tCtrl+P", 1410, MF_STRING },
        { 1, "Print &Setup", 1420, MF_STRING },
        { 1, "", 0, MF_SEPARATOR },
        { 1, "&Change Program...", 0, MF_POPUP },
    };
    // The change items take ids 1901 to 1905 for sets 1 to 5, and the delete items below go on
    // from 1906 to 1910 with the same labels.
    for (int i = 0; i < 5; ++i)
        expected.push_back({ 2, set_label(i + 1), static_cast<UINT>(1901 + i), 0 });
    expected.push_back({ 1, "&Delete Program...", 0, MF_POPUP });
    for (int i = 0; i < 5; ++i)
        expected.push_back({ 2, set_label(i + 1), static_cast<UINT>(1906 + i), 0 });
    const std::vector<FlatMenuItem> rest {
        { 1, "", 0, MF_SEPARATOR },
        { 1, "&History...", 1440, MF_STRING },
        { 1, "E&xit\tCtrl+Q", 1450, MF_STRING },
        { 0, "&Help", 0, MF_POPUP | MF_HELP },
        { 1, "&Contents\tF1", 3050, MF_STRING },
        { 1, "&Search", 3150, MF_STRING },
        { 1, "&Help On Help", 3300, MF_STRING },
        { 1, "", 0, MF_SEPARATOR },
        { 1, "&About", 3100, MF_STRING },
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(items, expected);
}

// The XPM header "64 64 16 1", sixteen colour lines, then 64 rows of 64 known pixels.
TEST(Icon, IsASixtyFourSquareImageInSixteenColours)
{
    ASSERT_EQ(ModuleResources().icons.size(), 1u);
    const IconTemplate& icon = ModuleResources().icons[0];
    EXPECT_EQ(icon.name, "KORVALEN");
    // Entry 0 of the table is the header, entries 1 to 16 are the colours and the pixel rows
    // follow, so row 0 is entry 17 and row 63 is entry 80.
    const char* const* xpm = icon.xpm;
    int width = 0, height = 0, colours = 0, chars_per_pixel = 0;
    ASSERT_EQ(std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &chars_per_pixel), 4);
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 64);
    EXPECT_EQ(colours, 16);
    // The checks below take one character as one pixel, so any other value has to stop the test
    // here.
    ASSERT_EQ(chars_per_pixel, 1);
    std::set<char> palette;
    for (int i = 1; i <= colours; ++i)
        palette.insert(xpm[i][0]);
    // Sixteen different keys from sixteen colour lines show that no key is defined twice.
    EXPECT_EQ(palette.size(), 16u);
    for (int row = 0; row < height; ++row) {
        const std::string pixels = xpm[1 + colours + row];
        // The length is checked first, so that a row that is too short or too long is reported by
        // its number.
        ASSERT_EQ(pixels.size(), 64u) << "row " << row;
        for (char pixel : pixels)
            ASSERT_TRUE(palette.count(pixel)) << "row " << row << " pixel '" << pixel << "'";
    }
}

TEST(Icon, IsTheOneLoadIconFindsForTheApplication)
{
    headless::TestBed bed;
    // This compares the addresses of the picture tables, so LoadIcon must lead to this very
    // resource and not to another that looks the same.
    EXPECT_EQ(core::icon_image(LoadIcon(1, "KORVALEN")), ModuleResources().icons[0].xpm);
}

} // namespace
