// A test bed that ends with something still running fails the test that left it.
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "tests/platform/core/layer_fixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(Leftovers, AWindowLeftOpenFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            headless::TestBed bed;
            layer_test::make_main_window();
        },
        "1 top-level window(s) left open");
}

// Programs run outside the virtual clock, so one that ends soon after the test is not counted.
TEST(Leftovers, AProgramStillRunningFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            headless::TestBed bed;
            ASSERT_GE(WinExec("sleep 3", SW_SHOW), 32u);
        },
        "1 started program(s) still running");
}

TEST(Leftovers, NothingLeftIsNoFailure)
{
    headless::TestBed bed;
    const layer_test::MainWindow window;
    SetTimer(window, 1, 1000, nullptr);
    ASSERT_GE(WinExec("true", SW_SHOW), 32u);
}

} // namespace
