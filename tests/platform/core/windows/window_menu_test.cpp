/*
 * Checks a menu that a window gets from its class: the class names a menu resource, creating the
 * window loads it, and destroying the window frees the bar and its popup. Handles are looked up
 * with core::find_menu(), where null means the menu no longer exists. Changes to a command are
 * read back through the bed by command id.
 */
#include "platform/core/windows/menu.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"

#include <gtest/gtest.h>

namespace {

const ModuleResourceSet& menu_resources()
{
    // Static because the bed is given a pointer to the set, which has to outlive it.
    static const ModuleResourceSet resources {
        {},
        { { "TESTMENU", { { "&File", 0, MF_POPUP, { { "E&xit", 10, 0, {} } } } } } },
        {},
    };
    return resources;
}

TEST(WindowMenu, TheClassMenuIsLoadedForTheWindowAndFreedWithIt)
{
    headless::TestBed bed { "2026-12-21 09:00:00", "UTC", &menu_resources() };
    WNDCLASS wc {};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "MENUTEST";
    wc.lpszMenuName = "TESTMENU";
    ASSERT_TRUE(RegisterClass(&wc));
    // The class was registered in capitals, so this also relies on class names ignoring case.
    HWND window
        = CreateWindow("MenuTest", "Menu", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, 0, 0, 1, nullptr);
    const HMENU menu = GetMenu(window);
    const core::Menu* bar = core::find_menu(menu);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->items.size(), 1u);
    // The handle is copied out now because the bar it is read from is gone once the window is
    // destroyed.
    const HMENU popup = bar->items[0].popup;
    ASSERT_NE(core::find_menu(popup), nullptr);

    DestroyWindow(window);
    EXPECT_EQ(core::find_menu(menu), nullptr);
    EXPECT_EQ(core::find_menu(popup), nullptr);
}

// ModifyMenu finds a command inside the popups and changes its text only; the rest is refused.
TEST(WindowMenu, ModifyMenuRenamesACommandInAPopup)
{
    headless::TestBed bed { "2026-12-21 09:00:00", "UTC", &menu_resources() };
    WNDCLASS wc {};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "MENUTEST";
    wc.lpszMenuName = "TESTMENU";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND window
        = CreateWindow("MenuTest", "Menu", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, 0, 0, 1, nullptr);
    const HMENU menu = GetMenu(window);

    EXPECT_TRUE(ModifyMenu(menu, 10, MF_BYCOMMAND | MF_STRING, 10, "&Quit\tCtrl+Q"));
    EXPECT_EQ(bed.menu_text(10), "&Quit\tCtrl+Q");
    // Four refusals: no command has id 11, the id may not change from 10 to 12, a command may not
    // become a separator, and a null text is not accepted.
    EXPECT_FALSE(ModifyMenu(menu, 11, MF_BYCOMMAND | MF_STRING, 11, "None"));
    EXPECT_FALSE(ModifyMenu(menu, 10, MF_BYCOMMAND | MF_STRING, 12, "Renumbered"));
    EXPECT_FALSE(ModifyMenu(menu, 10, MF_SEPARATOR, 10, ""));
    EXPECT_FALSE(ModifyMenu(menu, 10, MF_BYCOMMAND | MF_STRING, 10, nullptr));
    // The text set by the one accepted call must have survived all the refused ones.
    EXPECT_EQ(bed.menu_text(10), "&Quit\tCtrl+Q");
    EXPECT_EQ(bed.menu_text(11), std::nullopt);
    DestroyWindow(window);
}

} // namespace
