/*
 * Checks where the main window of each further copy is placed, given its slot, the usual rectangle
 * and the screen's size. Each slot moves the window one step right and down until the next step
 * would not fit, then the places start again.
 */
#include "app/main_window_place.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

namespace {

using test_support::PrintTo;

// The usual place with base units 8 and 16: (118, 32), 270 x 246; a step of 28 pixels.
constexpr RECT kUsual { 118, 32, 388, 278 };
constexpr int kStep = 28;

struct PlaceCase {
    const char* name;
    int slot;
    int screen_right, screen_bottom;
    POINT origin;
};

class CascadedMainWindow : public testing::TestWithParam<PlaceCase> { };

TEST_P(CascadedMainWindow, StandsAStepOffPerEarlierWindowAndWrapsAtTheScreensEdge)
{
    const PlaceCase& row = GetParam();
    const POINT origin
        = cascaded_main_window_origin(kUsual, row.slot, kStep, row.screen_right, row.screen_bottom);
    EXPECT_EQ(origin.x, row.origin.x);
    EXPECT_EQ(origin.y, row.origin.y);
}

// The narrow screen has 444 - 388 - 28 = 28 pixels to spare, one step, so slots 0 and 1 differ and
// slot 2 is back at the start. With a negative remainder every slot gets the usual place.
INSTANTIATE_TEST_SUITE_P(Places, CascadedMainWindow,
    testing::Values(PlaceCase { "FirstCopyAtTheUsualPlace", 0, 1280, 800, { 118, 32 } },
        PlaceCase { "SecondCopyAStepOff", 1, 1280, 800, { 146, 60 } },
        PlaceCase { "FourthCopyThreeStepsOff", 3, 1280, 800, { 202, 116 } },
        // Room below for 17 steps (800 - 278 - 28 = 494 pixels): the 18th window place wraps.
        PlaceCase { "LastPlaceThatFits", 17, 1280, 800, { 594, 508 } },
        PlaceCase { "PastTheBottomEdgeStartsAgain", 18, 1280, 800, { 118, 32 } },
        PlaceCase { "NarrowScreenWrapsSooner", 2, 444, 800, { 118, 32 } },
        PlaceCase { "ScreenWithoutRoomKeepsTheUsualPlace", 1, 300, 200, { 118, 32 } }),
    test_support::RowName());

} // namespace
