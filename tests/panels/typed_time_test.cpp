// The time that digits typed on the change panel's time give.
#include "panels/typed_time.h"

#include "tests/support/row_name.h"

#include <gtest/gtest.h>

namespace {

using test_support::PrintTo;

struct TypedRow {
    const char* name;
    const char* digits;
    int hour; // 0: no time
    int min; // -1: the minute is kept
};

class TypedTimeRows : public testing::TestWithParam<TypedRow> { };

TEST_P(TypedTimeRows, ReadHoursFirst)
{
    const TypedRow& row = GetParam();
    // No row has digits for hour 0 to stand for a real time, so 0 marks the rows that expect an
    // empty result, and their min is never compared.
    const std::optional<TypedTime> typed = typed_time(row.digits);
    if (row.hour == 0) {
        EXPECT_FALSE(typed);
        return;
    }
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->hour, row.hour);
    // A missing minute becomes -1, which keeps "7" (hour 7, minute kept) apart from "1200" (hour
    // 12, minute 0).
    EXPECT_EQ(typed->min.value_or(-1), row.min);
}

// One or two digits are an hour alone, so "71" gives no time instead of 7:01. With three digits
// the first is the hour, with four the first two.
INSTANTIATE_TEST_SUITE_P(Digits, TypedTimeRows,
    testing::Values(TypedRow { "OneDigitHour", "7", 7, -1 },
        TypedRow { "TwoDigitHour", "12", 12, -1 }, TypedRow { "LeadingZeroHour", "07", 7, -1 },
        TypedRow { "ThreeDigits", "715", 7, 15 }, TypedRow { "FourDigits", "1130", 11, 30 },
        TypedRow { "FourWithLeadingZero", "0715", 7, 15 },
        TypedRow { "ZeroMinutes", "1200", 12, 0 }, TypedRow { "HourZero", "0", 0, 0 },
        TypedRow { "HourThirteen", "13", 0, 0 }, TypedRow { "TwoDigitsPastTwelve", "71", 0, 0 },
        TypedRow { "MinuteSixty", "760", 0, 0 }, TypedRow { "FourPastTwelve", "1315", 0, 0 },
        TypedRow { "Nothing", "", 0, 0 }, TypedRow { "FiveDigits", "11300", 0, 0 }),
    test_support::RowName());

} // namespace
