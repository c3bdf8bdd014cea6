// The headless tests' main: the test bed gets the program's resources, and a bed that ends with
// something left running fails the test that made it.
#include "platform/api/resources.h"
#include "platform/headless/test_bed.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    headless::TestBed::set_default_resources(&ModuleResources());
    headless::TestBed::set_leftover_report([](const std::string& leftover) {
        ADD_FAILURE() << "the test bed ended with " << leftover;
    });
    return RUN_ALL_TESTS();
}
