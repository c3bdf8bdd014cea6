// Every way a print can fail, and the user's cancel: the message each failure shows, what the
// printer was asked, and that the main window and the cursor come back whatever happened.
#include "resources/templates.h"
#include "tests/print/print_bed.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using test_support::PrintTo;

using headless::PrintFaults;
using print_test::PrintBed;

constexpr const char* kNoPrinter = "No printer is chosen. Choose one with File > Print Setup.";

std::vector<std::string> calls(
    std::initializer_list<std::string> head, int text_outs, std::initializer_list<std::string> tail)
{
    std::vector<std::string> all(head);
    all.insert(all.end(), static_cast<std::size_t>(text_outs), "TextOut");
    all.insert(all.end(), tail);
    return all;
}

struct FailureCase {
    const char* name;
    bool has_device;
    PrintFaults faults;
    const char* text; // the first line of the one message box shown
    const char* cause; // its second line, where the user can act; none for a box of one line
    const char* caption;
    std::vector<std::string> calls; // none when no job was opened
    bool printed;
};

class PrintFailure : public testing::TestWithParam<FailureCase> { };

TEST_P(PrintFailure, ShowsItsMessageAndGivesEverythingBack)
{
    const FailureCase& row = GetParam();
    PrintBed print;
    if (row.has_device)
        print.use_printer();
    print.bed.printing().fail_next_job(row.faults);
    print.command(IDM_PRINT).answer_box(IDOK).wait(1);
    print.bed.run();

    ASSERT_EQ(print.bed.message_boxes().size(), 1u);
    const headless::ShownMessageBox& box = print.bed.message_boxes().front();
    EXPECT_EQ(box.text, row.cause ? std::string(row.text) + "\n" + row.cause : row.text);
    EXPECT_EQ(box.caption, row.caption);
    EXPECT_EQ(box.style, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(box.owner, hWndMain);
    const auto& jobs = print.bed.printing().jobs();
    if (row.calls.empty()) {
        EXPECT_TRUE(jobs.empty());
    } else {
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs.front()->calls, row.calls);
        EXPECT_EQ(jobs.front()->printed, row.printed);
    }
    // A report that went out all the same is told where it went.
    EXPECT_EQ(print.bed.notifications().size(), row.printed ? 1u : 0u);
    EXPECT_TRUE(IsWindowEnabled(hWndMain));
    EXPECT_FALSE(IsWindow(hAbortDlgWnd) && hAbortDlgWnd != 0);
    EXPECT_EQ(print.bed.cursor(), core::CursorShape::Arrow);
}

INSTANTIATE_TEST_SUITE_P(Table, PrintFailure,
    testing::Values(FailureCase { "NoDevice", false, {}, "Can't get printer DC", kNoPrinter,
                        "Error", {}, false },
        FailureCase { "PrinterCannotBeOpened", true, { .open_fails = true }, "Can't get printer DC",
            "The printer \"Recorder\" cannot be opened. Check that it is still installed, or "
            "choose another printer with File > Print Setup.",
            "Error", {}, false },
        FailureCase { "StartDocFails", true, { .start_doc_fails = true },
            "Unable to start print job",
            "The printer \"Recorder\" did not take the job. Check that it is switched on and "
            "ready, or choose another printer with File > Print Setup.",
            "Error", { "StartDoc" }, false },
        // The report is still drawn and sent.
        FailureCase { "StartPageFails", true, { .start_page_result = SP_ERROR },
            "Error -1 starting page", nullptr, "PRINT",
            calls({ "StartDoc", "StartPage" }, 12, { "EndPage", "EndDoc" }), true },
        // The layer has ended the job; EndDoc finds nothing left to end.
        FailureCase { "EndPageOutOfDisk", true, { .end_page_result = SP_OUTOFDISK },
            "Error -4 ending page", nullptr, "PRINT",
            calls({ "StartDoc", "StartPage" }, 12, { "EndPage", "Abort" }), false },
        FailureCase { "EndDocFails", true, { .end_doc_result = SP_ERROR }, "Error ending doc",
            nullptr, "PRINT",
            calls({ "StartDoc", "StartPage" }, 12, { "EndPage", "EndDoc", "Abort" }), false }),
    test_support::RowName());

TEST(PrintFailure, WithoutAnyDeviceValueAPrinterIsNeverOpened)
{
    PrintBed print;
    print.write_win_ini("[windows]\r\ndevice=\r\n");
    print.command(IDM_PRINT).answer_box(IDOK).wait(1);
    print.bed.run();
    ASSERT_EQ(print.bed.message_boxes().size(), 1u);
    EXPECT_EQ(
        print.bed.message_boxes().front().text, std::string("Can't get printer DC\n") + kNoPrinter);
    EXPECT_TRUE(print.bed.printing().jobs().empty());
}

// Without printing support, named printer or none: the box says what helps, and Print Setup,
// which cannot, is not what it sends the user to.
TEST(PrintFailure, WithoutPrintingSupportTheBoxSaysToInstallAgain)
{
    for (const bool has_device : { true, false }) {
        PrintBed print;
        print.bed.remove_printing();
        if (has_device)
            print.use_printer();
        print.command(IDM_PRINT).answer_box(IDOK).wait(1);
        print.bed.run();
        ASSERT_EQ(print.bed.message_boxes().size(), 1u);
        EXPECT_EQ(print.bed.message_boxes().front().text,
            "Can't get printer DC\nKorvalen's printing support is missing, so no printer can be "
            "used. Install Korvalen again to print (./run.sh or cmake --install).")
            << (has_device ? "with" : "without") << " a printer in WIN.INI";
        EXPECT_TRUE(print.bed.printing().jobs().empty());
    }
}

// Resources without the Print Report box: the box cannot be made, and the started document is
// dropped without EndPage or EndDoc.
TEST(PrintFailure, ABoxThatCannotBeMadeDropsTheJob)
{
    ModuleResourceSet resources = ModuleResources();
    std::erase_if(
        resources.dialogs, [](const DialogTemplate& d) { return d.name == "PRINTREPORT"; });
    PrintBed print("1994-04-12 10:00:00", &resources);
    print.use_printer();
    print.command(IDM_PRINT).answer_box(IDOK).wait(1);
    print.bed.run();

    ASSERT_EQ(print.bed.message_boxes().size(), 1u);
    EXPECT_EQ(print.bed.message_boxes().front().text, "NULL Abort window handle");
    EXPECT_EQ(print.bed.message_boxes().front().caption, "Error");
    EXPECT_EQ(
        print.only_job().calls, (std::vector<std::string> { "StartDoc", "StartPage", "Abort" }));
    EXPECT_TRUE(IsWindowEnabled(hWndMain));
    EXPECT_EQ(print.bed.cursor(), core::CursorShape::Arrow);
}

} // namespace
