// Where the report went, told in a notification and never in a box to answer, and why the PDF
// file printer could not take it, naming its folder.
#include "tests/print/print_bed.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test_support::PrintTo;

using print_test::PrintBed;

struct PlaceCase {
    const char* name;
    std::string device; // the WIN.INI device value
    std::string told; // the notification's text
};

class ReportPlace : public testing::TestWithParam<PlaceCase> { };

TEST_P(ReportPlace, APrintedReportIsToldInANotification)
{
    const PlaceCase& row = GetParam();
    PrintBed print;
    print.set_device(row.device);
    print.print_and_run();

    EXPECT_TRUE(print.only_job().printed);
    EXPECT_TRUE(print.bed.message_boxes().empty());
    ASSERT_EQ(print.bed.notifications().size(), 1u);
    EXPECT_EQ(print.bed.notifications().front().summary, "Schedule 1 printed");
    EXPECT_EQ(print.bed.notifications().front().body, row.told);
}

INSTANTIATE_TEST_SUITE_P(Printers, ReportPlace,
    testing::Values(PlaceCase { "CupsPrinter", "Office Laser,CUPS,ipp://localhost/printers/Office",
                        "Sent to printer Office Laser" },
        PlaceCase { "PdfFile", "PDF file,PDF,/home/me/report.pdf", "Saved to /home/me/report.pdf" },
        PlaceCase { "BlanksAfterTheCommas", "PDF file, PDF,  /home/me/a b.pdf",
            "Saved to /home/me/a b.pdf" }),
    test_support::RowName());

// The PDF file printer fails only where its file cannot be written: the box names the folder
// that is missing, or the file, and never asks to switch a printer on.
TEST(ReportPlace, APdfFileThatCannotBeWrittenIsNamedInTheBox)
{
    TempDir folder;
    const struct {
        std::string file;
        std::string cause;
    } rows[] = {
        { folder.file("missing/report.pdf"),
            "The folder \"" + folder.file("missing")
                + "\" for the PDF file does not exist. Choose a file in a folder that exists "
                  "with File > Print Setup." },
        { folder.file("report.pdf"),
            "The PDF file \"" + folder.file("report.pdf")
                + "\" cannot be written. Check that you may write in its folder, or choose "
                  "another file with File > Print Setup." },
    };
    for (const auto& row : rows) {
        PrintBed print;
        print.set_device("PDF file,PDF," + row.file);
        print.bed.printing().fail_next_job({ .start_doc_fails = true });
        print.command(IDM_PRINT).answer_box(IDOK).wait(1);
        print.bed.run();

        ASSERT_EQ(print.bed.message_boxes().size(), 1u) << row.file;
        EXPECT_EQ(
            print.bed.message_boxes().front().text, "Unable to start print job\n" + row.cause);
        EXPECT_TRUE(print.bed.notifications().empty()) << row.file;
    }
}

} // namespace
