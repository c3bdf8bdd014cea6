// The layer's tests' main: they bring their own resources (tests/platform/core/layer_fixture.h)
// and link none of the program. A bed that ends with something left running fails the test, and
// the state folder (where started programs' output goes), the data folder and the configuration
// folder are the run's own.
#include "tests/support/leftover_report.h"
#include "tests/support/private_user_folders.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
try {
    testing::InitGoogleTest(&argc, argv);
    const PrivateUserFolders user_folders;
    test_support::fail_tests_that_leave_leftovers();
    return RUN_ALL_TESTS();
} catch (const std::exception& error) {
    std::fprintf(stderr, "korvalen_layer_tests: %s\n", error.what());
    return 1;
}
