// One step of the change panel's time arrows.
#include "panels/time_arrows.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

namespace {

using test_support::PrintTo;

// Checks the hour and minute step functions directly, with no panel or program running. Each row
// gives a value, a scroll code and the expected result, and both suites share the row type.
// Together the rows pin down the order: the value moves by one or stays, and only then is the
// result wrapped if it lies one outside the range.
struct StepCase {
    const char* name;
    int before;
    WPARAM code;
    int after;
};

class HourStep : public testing::TestWithParam<StepCase> { };

TEST_P(HourStep, WrapsOnlyJustOutsideOneToTwelve)
{
    EXPECT_EQ(stepped_hour(static_cast<std::int16_t>(GetParam().before), GetParam().code),
        GetParam().after);
}

// From 14, down gives 13, which wraps to 1, while 20 up is left at 21. A release moves nothing but
// still wraps, so 0 becomes 12.
INSTANTIATE_TEST_SUITE_P(Hours, HourStep,
    testing::Values(StepCase { "TwelveUp", 12, SB_LINEUP, 1 },
        StepCase { "OneDown", 1, SB_LINEDOWN, 12 }, StepCase { "ElevenUp", 11, SB_LINEUP, 12 },
        StepCase { "ReleaseKeeps", 6, SB_ENDSCROLL, 6 },
        StepCase { "ReleaseWrapsZero", 0, SB_ENDSCROLL, 12 },
        StepCase { "ReleaseWrapsThirteen", 13, SB_ENDSCROLL, 1 },
        StepCase { "FarAboveUp", 20, SB_LINEUP, 21 },
        StepCase { "FarAboveDown", 20, SB_LINEDOWN, 19 },
        StepCase { "FourteenDownReachesThirteen", 14, SB_LINEDOWN, 1 },
        StepCase { "NegativeUp", -3, SB_LINEUP, -2 },
        StepCase { "MinusOneUpReachesZero", -1, SB_LINEUP, 12 }),
    test_support::RowName());

class MinuteStep : public testing::TestWithParam<StepCase> { };

TEST_P(MinuteStep, WrapsOnlyJustOutsideZeroToFiftyNine)
{
    EXPECT_EQ(stepped_minute(static_cast<std::int16_t>(GetParam().before), GetParam().code),
        GetParam().after);
}

// Zero is a valid minute, so the wrapping values are 60 and -1: 61 down gives 60 and then 0, while
// -5 up stays at -4.
INSTANTIATE_TEST_SUITE_P(Minutes, MinuteStep,
    testing::Values(StepCase { "FiftyNineUp", 59, SB_LINEUP, 0 },
        StepCase { "ZeroDown", 0, SB_LINEDOWN, 59 },
        StepCase { "ReleaseKeeps", 30, SB_ENDSCROLL, 30 },
        StepCase { "ReleaseWrapsSixty", 60, SB_ENDSCROLL, 0 },
        StepCase { "ReleaseWrapsMinusOne", -1, SB_ENDSCROLL, 59 },
        StepCase { "FarAboveUp", 75, SB_LINEUP, 76 },
        StepCase { "SixtyOneDownReachesSixty", 61, SB_LINEDOWN, 0 },
        StepCase { "NegativeUp", -5, SB_LINEUP, -4 }),
    test_support::RowName());

} // namespace
