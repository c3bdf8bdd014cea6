// The user's cancel from the Print Report box, and the program's messages that keep flowing
// while the job is spooled.
#include "tests/print/print_bed.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using test_support::PrintTo;

using print_test::PrintBed;

struct CancelCase {
    const char* name;
    std::function<void(headless::TestBed&)> press;
};

class CancelWhileDrawing : public testing::TestWithParam<CancelCase> { };

// The box takes its command while the first line is spooled: the rest is not drawn, the page
// and the document are never ended, nothing is printed and no message follows.
TEST_P(CancelWhileDrawing, DropsTheJobWithoutEndingPageOrDocument)
{
    PrintBed print;
    print.use_printer();
    print.command(IDM_PRINT);
    GetParam().press(print.bed);
    print.bed.wait(1);
    print.bed.run();

    const headless::RecordedJob& job = print.only_job();
    EXPECT_EQ(
        job.calls, (std::vector<std::string> { "StartDoc", "StartPage", "TextOut", "Abort" }));
    EXPECT_FALSE(job.printed);
    EXPECT_EQ(bAbort, 1);
    EXPECT_TRUE(print.bed.message_boxes().empty());
    EXPECT_TRUE(print.bed.notifications().empty());
    EXPECT_TRUE(IsWindowEnabled(hWndMain));
    EXPECT_FALSE(IsWindow(hAbortDlgWnd));
}

INSTANTIATE_TEST_SUITE_P(Keys, CancelWhileDrawing,
    testing::Values(
        CancelCase { "ClickOnCancel", [](headless::TestBed& bed) { bed.click(IDCANCEL); } },
        CancelCase { "Escape", [](headless::TestBed& bed) { bed.key(VK_ESCAPE); } },
        CancelCase { "Enter", [](headless::TestBed& bed) { bed.key(VK_RETURN); } }),
    test_support::RowName());

// Cancel while the page is on its way: the layer ends the job and EndPage says so, which is the
// user's own doing and not an error to report.
TEST(CancelWhileSending, EndsTheJobWithoutAMessage)
{
    PrintBed print;
    print.use_printer();
    print.bed.printing().set_page_send_ms(2000);
    print.command(IDM_PRINT).wait(500).click(IDCANCEL).wait(3000);
    print.bed.run();

    const headless::RecordedJob& job = print.only_job();
    EXPECT_EQ(job.calls.back(), "Abort");
    EXPECT_EQ(std::count(job.calls.begin(), job.calls.end(), "EndDoc"), 0);
    EXPECT_FALSE(job.printed);
    EXPECT_TRUE(print.bed.message_boxes().empty());
    EXPECT_TRUE(print.bed.notifications().empty());
    EXPECT_TRUE(IsWindowEnabled(hWndMain));
    EXPECT_FALSE(IsWindow(hAbortDlgWnd));
}

// A cancelled job leaves bAbort at 1; the next job starts afresh and prints.
TEST(CancelWhileDrawing, TheNextJobPrintsAllTheSame)
{
    PrintBed print;
    print.use_printer();
    print.command(IDM_PRINT).click(IDCANCEL).wait(1);
    print.command(IDM_PRINT).wait(1);
    print.bed.run();

    const auto& jobs = print.bed.printing().jobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_FALSE(jobs[0]->printed);
    EXPECT_TRUE(jobs[1]->printed);
    EXPECT_EQ(bAbort, 0);
}

// A page that takes 40 seconds to send: the main window's 30-second timer ticks meanwhile.
TEST(WhileSending, TheMainWindowsTimerKeepsTicking)
{
    PrintBed print;
    print.use_printer();
    print.bed.printing().set_page_send_ms(40000);
    print_test::timer_ticks = 0;
    int ticks_before_the_page_was_done = -1;
    print.command(IDM_PRINT);
    print.bed.wait(35000).then([&] { ticks_before_the_page_was_done = print_test::timer_ticks; });
    print.bed.wait(10000);
    print.bed.run();

    EXPECT_EQ(ticks_before_the_page_was_done, 1);
    EXPECT_TRUE(print.only_job().printed);
}

} // namespace
