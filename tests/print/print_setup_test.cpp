// The Print Setup command: the printer the user picks becomes the [windows] device value of
// WIN.INI unless it already is the default one, and the focus goes back where it was.
#include "tests/print/print_bed.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using test_support::PrintTo;

using print_test::PrintBed;

const core::Printer kOffice { "Office", "CUPS", "ipp://localhost/printers/Office", true };
const core::Printer kHall { "Hall", "CUPS", "ipp://localhost/printers/Hall", false };
const core::Printer kPdf { "PDF file", "PDF", "/home/user/korvalen-schedule.pdf", false };

struct SetupCase {
    const char* name;
    const char* device_before; // null: WIN.INI has no device value, the system default holds
    std::optional<std::size_t> choice; // index into Office, Hall, PDF file; none cancels
    std::optional<std::string> port; // the file the user gave the PDF printer
    const char* device_after; // null: WIN.INI is left as it was
};

class PrintSetup : public testing::TestWithParam<SetupCase> { };

TEST_P(PrintSetup, WritesOnlyAPrinterOtherThanTheDefault)
{
    const SetupCase& row = GetParam();
    PrintBed print;
    print.bed.printing().set_printers({ kOffice, kHall, kPdf });
    if (row.device_before)
        print.set_device(row.device_before);
    const std::optional<std::string> before = print.win_ini();
    HWND focus_meanwhile = print.button();
    bool owner_enabled_meanwhile = true;
    print.command(IDM_PRINTSETUP)
        .then([&] {
            owner_enabled_meanwhile = IsWindowEnabled(hWndMain) != 0;
            SetFocus(hWndMain); // the dialog has the keyboard meanwhile
            focus_meanwhile = GetFocus();
        })
        .answer_print_setup(row.choice, row.port)
        .wait(1);
    print.bed.run();

    if (row.device_after) {
        EXPECT_EQ(print.win_ini(), "[windows]\r\ndevice=" + std::string(row.device_after) + "\r\n");
    } else {
        EXPECT_EQ(print.win_ini(), before);
    }
    ASSERT_EQ(print.bed.printing().setups().size(), 1u);
    EXPECT_EQ(print.bed.printing().setups().front().request.owner, hWndMain);
    EXPECT_FALSE(owner_enabled_meanwhile);
    EXPECT_NE(focus_meanwhile, print.button());
    EXPECT_EQ(GetFocus(), print.button());
    EXPECT_TRUE(IsWindowEnabled(hWndMain));
}

INSTANTIATE_TEST_SUITE_P(Table, PrintSetup,
    testing::Values(SetupCase { "SystemDefaultChosen", nullptr, 0, {}, nullptr },
        SetupCase {
            "AnotherQueueChosen", nullptr, 1, {}, "Hall,CUPS,ipp://localhost/printers/Hall" },
        SetupCase { "PdfFileChosen", nullptr, 2, "/tmp/week.pdf", "PDF file,PDF,/tmp/week.pdf" },
        SetupCase { "Cancelled", nullptr, std::nullopt, {}, nullptr },
        SetupCase { "CancelledKeepsAChoice", "Hall,CUPS,ipp://localhost/printers/Hall",
            std::nullopt, {}, nullptr },
        SetupCase { "WinIniDefaultChosenAgain", "PDF file,PDF,/tmp/week.pdf", 2, {}, nullptr },
        SetupCase { "DefaultPdfWithAnotherFile", "PDF file,PDF,/tmp/week.pdf", 2, "/tmp/month.pdf",
            "PDF file,PDF,/tmp/month.pdf" },
        // The system's default queue is not the default while WIN.INI names another printer.
        SetupCase { "BackToTheSystemDefault", "PDF file,PDF,/tmp/week.pdf", 0, {},
            "Office,CUPS,ipp://localhost/printers/Office" }),
    test_support::RowName());

// The dialog marks the printer that WIN.INI names, with the port WIN.INI gives it.
TEST(PrintSetup, MarksThePrinterThatWinIniNames)
{
    PrintBed print;
    print.bed.printing().set_printers({ kOffice, kHall, kPdf });
    print.set_device("PDF file,PDF,/tmp/week.pdf");
    print.command(IDM_PRINTSETUP).answer_print_setup(std::nullopt).wait(1);
    print.bed.run();

    ASSERT_EQ(print.bed.printing().setups().size(), 1u);
    const std::vector<core::Printer>& listed
        = print.bed.printing().setups().front().request.printers;
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_FALSE(listed[0].is_default);
    EXPECT_FALSE(listed[1].is_default);
    EXPECT_EQ(listed[2], (core::Printer { "PDF file", "PDF", "/tmp/week.pdf", true }));
}

// The next report goes to the printer just chosen.
TEST(PrintSetup, TheNextReportGoesToTheChosenPrinter)
{
    PrintBed print;
    print.bed.printing().set_printers({ kOffice, kHall, kPdf });
    print.command(IDM_PRINTSETUP).answer_print_setup(2, "/tmp/week.pdf").wait(1);
    print.command(IDM_PRINT).wait(1);
    print.bed.run();

    EXPECT_EQ(
        print.only_job().printer, (core::Printer { "PDF file", "PDF", "/tmp/week.pdf", false }));
}

} // namespace
