// A box is at least as wide as the window manager needs to show its whole caption, and its
// controls stay centred in it; a box wide enough already keeps its template's size.
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "tests/platform/core/layer_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCentredButton = 1;

DialogTemplate box_template(const char* name, const char* caption, int width_du)
{
    return {
        .name = name,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        .x = 10,
        .y = 10,
        .cx = width_du,
        .cy = 30,
        .caption = caption,
        .fontName = "MS Sans Serif",
        .fontPointSize = 8,
        .items = { { "BUTTON", "OK", kCentredButton, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
            width_du / 2 - 10, 10, 20, 12 } },
    };
}

const ModuleResourceSet& boxes()
{
    static const ModuleResourceSet resources {
        { box_template("NARROWBOX", "Korvalen ALARM", 40), box_template("WIDEBOX", "Ok", 120) },
        {},
        {},
    };
    return resources;
}

struct Placed {
    int width_px;
    int button_centre_px; // from the left of the client area
    int client_centre_px;
};

Placed open_box(const char* name)
{
    const layer_test::MainWindow main;
    const HWND box = CreateDialog(1, name, main, layer_test::test_dialog_proc);
    RECT window {}, client {}, button {};
    GetWindowRect(box, &window);
    GetClientRect(box, &client);
    GetWindowRect(GetDlgItem(box, kCentredButton), &button);
    POINT origin { 0, 0 };
    ClientToScreen(box, &origin);
    DestroyWindow(box);
    return { window.right - window.left, (button.left + button.right) / 2 - origin.x,
        client.right / 2 };
}

TEST(CaptionWidth, ANarrowBoxWidensForItsCaptionWithItsControlsCentred)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &boxes());
    // The headless caption: 8 px a byte and 4 x 22 px of icon and buttons.
    const Placed narrow = open_box("NARROWBOX");
    EXPECT_EQ(narrow.width_px, 14 * 8 + 4 * 22);
    EXPECT_NEAR(narrow.button_centre_px, narrow.client_centre_px, 1);

    const Placed wide = open_box("WIDEBOX");
    EXPECT_EQ(wide.width_px, 120 * 8 / 4 + 3 + 3);
    EXPECT_EQ(wide.button_centre_px, wide.client_centre_px);
}

} // namespace
