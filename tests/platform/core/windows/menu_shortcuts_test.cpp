/*
 * Tests the shortcuts that menu items name in their text after a tab, such as "Ctrl+P". The first
 * part feeds single item texts to the parser and compares key and modifiers. The second builds a
 * window with a nested menu, queues keys on the test bed and reads back, from one shared list,
 * which became commands and which stayed plain keys.
 */
#include "platform/core/windows/menu_shortcuts.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using test_support::PrintTo;

struct ShortcutText {
    const char* name;
    const char* item_text;
    WPARAM virtual_key; // 0: no shortcut
    bool control = false, shift = false, alt = false;
};

class MenuShortcutText : public testing::TestWithParam<ShortcutText> { };

// A row with key 0 expects no result at all, so its modifiers are not looked at.
TEST_P(MenuShortcutText, NamesTheKeyAfterTheTab)
{
    const ShortcutText& row = GetParam();
    const std::optional<core::MenuShortcut> shortcut = core::shortcut_of(row.item_text);
    if (row.virtual_key == 0) {
        EXPECT_FALSE(shortcut);
        return;
    }
    ASSERT_TRUE(shortcut);
    EXPECT_EQ(shortcut->virtualKey, row.virtual_key);
    EXPECT_EQ(shortcut->modifiers.control, row.control);
    EXPECT_EQ(shortcut->modifiers.shift, row.shift);
    EXPECT_EQ(shortcut->modifiers.alt, row.alt);
}

// Letters must be upper case and function keys are tested at both ends: F1 and F12 are accepted,
// F0 and F13 are not. A modifier without a key, and a key given as a word such as Home, yield no
// shortcut.
INSTANTIATE_TEST_SUITE_P(Texts, MenuShortcutText,
    testing::Values(ShortcutText { "CtrlLetter", "&Print Schedules\tCtrl+P", 'P', true },
        ShortcutText { "FunctionKey", "&Contents\tF1", VK_F1 },
        ShortcutText { "TwelfthFunctionKey", "x\tF12", VK_F12 },
        ShortcutText { "Digit", "x\tAlt+3", '3', false, false, true },
        ShortcutText { "ModifiersInAnyOrder", "x\tShift+Ctrl+S", 'S', true, true },
        ShortcutText { "NoTab", "E&xit", 0 }, ShortcutText { "EmptyAfterTab", "E&xit\t", 0 },
        ShortcutText { "ModifierAlone", "x\tCtrl+", 0 },
        ShortcutText { "LowerCaseLetter", "x\tCtrl+p", 0 },
        ShortcutText { "NoSuchFunctionKey", "x\tF13", 0 },
        ShortcutText { "FunctionKeyZero", "x\tF0", 0 }, ShortcutText { "Word", "x\tCtrl+Home", 0 }),
    test_support::RowName());

constexpr UINT kPrintId = 10, kExitId = 11, kHelpId = 12;

const ModuleResourceSet& shortcut_resources()
{
    // The inner lists come first because the popups that hold them name them: more goes into file,
    // and file and help into the menu.
    static const std::vector<MenuItemTemplate> more { { "E&xit\tCtrl+Q", kExitId, 0, {} } };
    static const std::vector<MenuItemTemplate> file {
        { "&Print\tCtrl+P", kPrintId, 0, {} },
        { "&More", 0, MF_POPUP, more },
    };
    static const std::vector<MenuItemTemplate> help { { "&Contents\tF1", kHelpId, 0, {} } };
    static const ModuleResourceSet resources {
        {},
        { { "SHORTCUTS",
            { { "&File", 0, MF_POPUP, file }, { "&Help", 0, MF_POPUP | MF_HELP, help } } } },
        {},
    };
    return resources;
}

// A main window with the menu above, which records the commands it gets.
class ShortcutWindow : public testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASS wc {};
        wc.lpfnWndProc = record_commands;
        wc.lpszClassName = "SHORTCUTTEST";
        wc.lpszMenuName = "SHORTCUTS";
        ASSERT_TRUE(RegisterClass(&wc));
        m_window = CreateWindow(
            "ShortcutTest", "Shortcuts", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, 0, 0, 1, nullptr);
        ShowWindow(m_window, SW_SHOWNORMAL);
        // Forgets what creation and showing brought, and what an earlier test left, since the list
        // is static.
        s_commands.clear();
    }
    void TearDown() override { DestroyWindow(m_window); }

    // Static because a window procedure has no object to work on, hence the static list too. A
    // command is recorded by its id and a plain key as 0, which none of the three item ids uses.
    static LRESULT record_commands(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_COMMAND)
            s_commands.push_back(static_cast<UINT>(wParam));
        if (message == WM_KEYDOWN)
            s_commands.push_back(0);
        return DefWindowProc(window, message, wParam, lParam);
    }

    // Declared as a member so that it outlives the window, which TearDown destroys before the
    // members go.
    headless::TestBed m_bed { "2026-12-21 09:00:00", "UTC", &shortcut_resources() };
    HWND m_window = 0;
    static inline std::vector<UINT> s_commands;
};

// Items inside nested popups count; a key without its modifier, or with another, is a plain key
// for the focused window.
TEST_F(ShortcutWindow, AShortcutPostsItsItemsCommandAndOtherKeysStayKeys)
{
    SetFocus(m_window);
    // The first three keys match items and give 10, 12 and 11. The rest give 0 each: P lacks its
    // Ctrl, F1 has a modifier too many, and no item names Ctrl+X.
    m_bed.key('P', { .control = true })
        .key(VK_F1)
        .key('Q', { .control = true })
        .key('P')
        .key(VK_F1, true)
        .key('X', { .control = true });
    m_bed.run();

    EXPECT_EQ(s_commands, (std::vector<UINT> { kPrintId, kHelpId, kExitId, 0, 0, 0 }));
}

// A modal box over the window disables it, and its shortcuts with it.
TEST_F(ShortcutWindow, ADisabledWindowTakesNoShortcut)
{
    SetFocus(m_window);
    EnableWindow(m_window, FALSE);
    // Asks about the state at this moment, without sending a key; the same question is answered
    // with yes once the window is enabled again.
    EXPECT_FALSE(core::is_menu_shortcut('P', { .control = true }));
    m_bed.key('P', { .control = true });
    m_bed.run();
    // Counts the command alone, so the test leaves open whether the key arrives as a plain one.
    EXPECT_EQ(std::count(s_commands.begin(), s_commands.end(), kPrintId), 0);

    EnableWindow(m_window, TRUE);
    EXPECT_TRUE(core::is_menu_shortcut('P', { .control = true }));
    EXPECT_FALSE(core::is_menu_shortcut('P', {}));
}

} // namespace
