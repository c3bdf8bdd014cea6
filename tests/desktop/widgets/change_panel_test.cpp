// The change panel in the real program: opened from the menu with the keyboard, edited with
// real key presses and mouse clicks, and saved with Ok.
#include "tests/desktop/support/panel_fixture.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

// After the test framework: Xlib's macros (None, Bool) would clash with its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <ostream>
#include <string>
#include <vector>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

using test_support::PrintTo;

constexpr auto kEffectTimeout = 5s;

// Entry 1's title is in Latin-1, as an older editor may have saved it.
constexpr const char* kSchedule = "[Schedule3-Entry1]\r\nTitle=Caf\xE9\r\nEnabled=0\r\n"
                                  "[Schedule3-Entry2]\r\nTitle=Mail\r\nProgram=/usr/bin/true\r\n"
                                  "Enabled=1\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\n"
                                  "Time=06:00PM\r\nDays=S\r\n";

// Whether the screen area shows more than one colour, that is, something is drawn there.
bool shows_something(const ScreenRect& area)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XImage* image = XGetImage(display, DefaultRootWindow(display), area.x, area.y,
        static_cast<unsigned>(area.width), static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    bool varied = false;
    if (image) {
        const unsigned long first = XGetPixel(image, 0, 0);
        for (int y = 0; y < area.height && !varied; ++y) {
            for (int x = 0; x < area.width && !varied; ++x)
                varied = XGetPixel(image, x, y) != first;
        }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return varied;
}

class DesktopChangePanel : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        if (IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(start_on_set(kSchedule, "3"));
    }

    // A point of the panel, given in dialog units.
    int screen_x(int x_du) const { return m_client.x + x_du * m_bx / 4; }
    int screen_y(int y_du) const { return m_panel_top + y_du * m_by / 8; }
    ScreenRect panel_area(int x_du, int y_du, int width_du, int height_du) const
    {
        return { screen_x(x_du), screen_y(y_du), width_du * m_bx / 4, height_du * m_by / 8 };
    }

    std::string entry_two(const char* key) const
    {
        return ini_value(m_copy.schedule(), "Schedule3-Entry2", key);
    }

    // The text of the focused edit, as select all and copy put it on the clipboard.
    std::string copied_edit_text(const std::string& expected) const
    {
        press_keys(m_window, { "ctrl+a", "ctrl+c" });
        std::optional<std::string> copied;
        wait_until(
            [&] {
                copied = clipboard_text(kEffectTimeout);
                return copied == expected;
            },
            kEffectTimeout);
        return copied.value_or("(nothing on the clipboard)");
    }
};

TEST_F(DesktopChangePanel, ChangeProgramTwoFromTheMenuSavesTheTypedAndClickedFields)
{
    // The list panel leaves the corner where the "Title:" label goes empty.
    const ScreenRect title_label = panel_area(4, 3, 23, 8);
    ASSERT_FALSE(shows_something(title_label));
    press_keys(m_window, { "alt+f", "c", "2" });
    ASSERT_TRUE(wait_until([&] { return shows_something(title_label); }, kEffectTimeout))
        << "no change panel after File, Change Program..., 2";

    // The Title edit has the focus; its text is replaced.
    press_keys(m_window, { "ctrl+a", "shift+p", "o", "s", "t" });
    // Hour bar 322 at (71, 36), 7 x 15: two clicks on its upper arrow.
    for (int click = 0; click < 2; ++click)
        click_at(screen_x(71) + 7 * m_bx / 8, screen_y(36) + 15 * m_by / 32);
    // Mon (311) at (10, 45) and Wed (313) at (10, 65), on their check marks.
    click_at(screen_x(10) + m_bx, screen_y(45) + m_by / 2);
    click_at(screen_x(10) + m_bx, screen_y(65) + m_by / 2);
    press_keys(m_window, { "alt+o" });

    EXPECT_TRUE(wait_until([&] { return entry_two("Title") == "Post"; }, kEffectTimeout))
        << m_copy.schedule();
    EXPECT_EQ(entry_two("Time"), "08:00PM");
    EXPECT_EQ(entry_two("Days"), "SMW");
    EXPECT_EQ(entry_two("Program"), "/usr/bin/true");
    EXPECT_EQ(entry_two("Enabled"), "1");
    EXPECT_EQ(ini_value(m_copy.schedule(), "Schedule3-Entry1", "Title"), "Caf\xE9");
    EXPECT_TRUE(wait_until([&] { return !shows_something(title_label); }, kEffectTimeout))
        << "the list panel did not come back";
    expect_clean_exit();
}

// The time is set from the keyboard alone, from the edits and from a check box: the hour does not
// carry into PM and the minute wraps on its own.
TEST_F(DesktopChangePanel, TheTimeIsSetWithRealKeysAlone)
{
    press_keys(m_window, { "alt+f", "c", "2" });
    press_keys(m_window,
        { "ctrl+Up", "ctrl+Up", "Tab", "ctrl+shift+Down", "Tab", "ctrl+Down", "ctrl+Up", "alt+o" });

    EXPECT_TRUE(wait_until([&] { return entry_two("Time") == "08:59PM"; }, kEffectTimeout))
        << m_copy.schedule();
    EXPECT_EQ(entry_two("Title"), "Mail");
    EXPECT_EQ(entry_two("Days"), "S");
    expect_clean_exit();
}

std::string repeated(const std::string& text, int times)
{
    std::string result;
    for (int time = 0; time < times; ++time)
        result += text;
    return result;
}

// Keys typed into the Title edit past its 21 characters are refused whole, wherever the cursor
// is, however many bytes each takes and however wide they are: the edit shows what Ok then
// stores.
struct TypedTitle {
    const char* name;
    std::string key; // an xdotool key name, pressed 30 times; "" for i, j and l in turn
    std::string at_start; // pressed once more after Home
    std::string kept;
};

class DesktopTitleLimit : public DesktopChangePanel,
                          public testing::WithParamInterface<TypedTitle> { };

TEST_P(DesktopTitleLimit, ShowsAndStoresTwentyOneWholeCharacters)
{
    const TypedTitle& row = GetParam();
    press_keys(m_window, { "alt+f", "c", "2" });
    std::vector<std::string> keys { "ctrl+a" };
    const char* narrow_letters[] = { "i", "j", "l" };
    for (int press = 0; press < 30; ++press)
        keys.push_back(row.key.empty() ? narrow_letters[press % 3] : row.key);
    // One more at the start is refused too; the end stays.
    keys.insert(keys.end(), { "Home", row.at_start });
    press_keys(m_window, keys);

    EXPECT_EQ(copied_edit_text(row.kept), row.kept);
    press_keys(m_window, { "alt+o" });
    EXPECT_TRUE(wait_until([&] { return entry_two("Title") == row.kept; }, kEffectTimeout))
        << "Title=" << entry_two("Title");
    expect_clean_exit();
}

INSTANTIATE_TEST_SUITE_P(Keys, DesktopTitleLimit,
    testing::Values(TypedTitle { "ThirtyLetters", "", "x", "ijlijlijlijlijlijlijl" },
        TypedTitle { "ThirtyTwoByteLetters", "eacute", "egrave", repeated("\xC3\xA9", 21) },
        TypedTitle { "ThirtyKanji", "U65E5", "U672C", repeated("\xE6\x97\xA5", 21) }),
    test_support::RowName());

// A Latin-1 title shows as Latin-1 and, left as it is, goes back to the file byte for byte when
// Ok saves another change.
TEST_F(DesktopChangePanel, UneditedLatin1TitleShowsAsLatin1AndIsKeptByteForByte)
{
    press_keys(m_window, { "alt+f", "c", "1" });
    EXPECT_EQ(copied_edit_text("Caf\xC3\xA9"), "Caf\xC3\xA9");
    // Mon (311) at (10, 45), on its check mark.
    click_at(screen_x(10) + m_bx, screen_y(45) + m_by / 2);
    press_keys(m_window, { "alt+o" });

    const auto entry_one
        = [&](const char* key) { return ini_value(m_copy.schedule(), "Schedule3-Entry1", key); };
    EXPECT_TRUE(wait_until([&] { return entry_one("Days") == "M"; }, kEffectTimeout))
        << m_copy.schedule();
    EXPECT_EQ(entry_one("Title"), "Caf\xE9");
    expect_clean_exit();
}

} // namespace
