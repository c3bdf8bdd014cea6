// Rows of value-parameterised tests carry a `name`: it names the row in the test's name, and a
// failing row prints as its name instead of a dump of its bytes.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace test_support {

template <typename Row>
concept NamedRow = requires(const Row& row)
{
    std::string_view(row.name);
};

// The name generator of every INSTANTIATE_TEST_SUITE_P.
struct RowName {
    template <NamedRow Row> std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return std::string(info.param.name);
    }
};

// Found by argument-dependent lookup once a test file says `using test_support::PrintTo;` in
// the namespace of its rows; more constrained than GoogleTest's own PrintTo, so it wins.
template <NamedRow Row> void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

} // namespace test_support
