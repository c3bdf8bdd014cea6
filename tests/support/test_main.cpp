// The program's headless tests' main: the test bed gets the program's resources, a bed that ends
// with something left running fails the test that made it, and the state, data and configuration
// folders are the run's own.
#include "platform/api/resources.h"
#include "platform/headless/test_bed.h"
#include "tests/support/leftover_report.h"
#include "tests/support/private_user_folders.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
try {
    testing::InitGoogleTest(&argc, argv);
    const PrivateUserFolders user_folders;
    headless::TestBed::set_default_resources(&ModuleResources());
    test_support::fail_tests_that_leave_leftovers();
    return RUN_ALL_TESTS();
} catch (const std::exception& error) {
    std::fprintf(stderr, "korvalen_tests: %s\n", error.what());
    return 1;
}
