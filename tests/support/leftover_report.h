// A test bed that ends with something left running fails the test that made it.
#pragma once

#include "platform/headless/test_bed.h"

#include <gtest/gtest.h>

#include <string>

namespace test_support {

inline void fail_tests_that_leave_leftovers()
{
    headless::TestBed::set_leftover_report([](const std::string& leftover) {
        ADD_FAILURE() << "the test bed ended with " << leftover;
    });
}

} // namespace test_support
