/*
 * Checks where cascaded_box_origin puts the top left corner of a new box, given the rectangle it
 * wants, the boxes already open, the screen and the cascade step.
 */
#include "platform/core/dialogs/box_cascade.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using test_support::PrintTo;

constexpr RECT kScreen { 0, 0, 1280, 800 };
constexpr int kStep = 30;

// RECT holds right and bottom edges, not a size.
RECT box_at(int x, int y, int width, int height) { return { x, y, x + width, y + height }; }

// An alarm box, small, centred on the screen.
constexpr RECT kAlarm { 540, 350, 740, 450 };

struct CascadeCase {
    const char* name;
    RECT wanted;
    std::vector<core::OpenBoxPlace> open;
    POINT origin;
};

class CascadedBoxOrigin : public testing::TestWithParam<CascadeCase> { };

TEST_P(CascadedBoxOrigin, LeavesEveryOverlappedBoxsCornerInSight)
{
    const CascadeCase& row = GetParam();
    const POINT origin = core::cascaded_box_origin(row.wanted, row.open, kScreen, kStep);
    EXPECT_EQ(origin.x, row.origin.x);
    EXPECT_EQ(origin.y, row.origin.y);
}

// The shift is measured from the open box, not from the wanted place: the larger box wants 440,
// 330 but goes to 540 + 30, 350 + 30. The flag marks an alert, which stays on top, so the new box
// goes a step up and left of it: 560 - 30, 380 - 30 gives 530, 350, already clear of the plain
// box's corner. Near the screen's edge, 1070 + 30 + 200 is 1300, past 1280, so the cascade
// restarts at 0, 0.
INSTANTIATE_TEST_SUITE_P(Places, CascadedBoxOrigin,
    testing::Values(CascadeCase { "AloneWhereItWants", kAlarm, {}, { 540, 350 } },
        CascadeCase {
            "ClearOfABoxElsewhere", kAlarm, { { box_at(10, 10, 200, 100), false } }, { 540, 350 } },
        CascadeCase {
            "OverABoxAtTheSameSpotAStepDownAndRight", kAlarm, { { kAlarm, false } }, { 570, 380 } },
        // A larger box centred on the same point would cover the smaller one whole.
        CascadeCase { "LargerBoxCentredOverASmallerOneShowsItsCorner", box_at(440, 330, 400, 140),
            { { kAlarm, false } }, { 570, 380 } },
        CascadeCase { "PastTwoCascadedBoxes", kAlarm,
            { { kAlarm, false }, { box_at(570, 380, 200, 100), false } }, { 600, 410 } },
        CascadeCase { "UnderAnAlertAStepUpAndLeft", kAlarm, { { kAlarm, true } }, { 510, 320 } },
        CascadeCase { "UnderAnAlertAboveAPlainBox", kAlarm,
            { { box_at(560, 380, 200, 100), true }, { box_at(450, 280, 200, 100), false } },
            { 530, 350 } },
        CascadeCase { "OffTheBottomRightStartsAgainAtTheScreensCorner", box_at(1070, 690, 200, 100),
            { { box_at(1070, 690, 200, 100), false } }, { 0, 0 } },
        CascadeCase { "NoRoomAnywhereStaysOnTheScreen", box_at(0, 0, 1280, 800),
            { { box_at(0, 0, 1280, 800), false } }, { 0, 0 } }),
    test_support::RowName());

} // namespace
