// GetPrinterDC reads the [windows] device value back into the three names that CreateDC gets.
#include "tests/print/print_bed.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test_support::PrintTo;

using print_test::PrintBed;

struct DeviceCase {
    const char* name;
    const char* win_ini; // the whole file
    const char* device;
    const char* driver;
    const char* port;
};

// The table's tests are registered as Values/PrinterDcFromWinIni, which lets the plain TEST
// further down use the same suite name.
class PrinterDcFromWinIni : public testing::TestWithParam<DeviceCase> { };

TEST_P(PrinterDcFromWinIni, SplitsTheValueIntoDeviceDriverAndPort)
{
    const DeviceCase& row = GetParam();
    PrintBed print;
    // PrintBed has already pointed XDG_CONFIG_HOME at its own folder, so this file is the one
    // GetPrinterDC reads.
    print.write_win_ini(row.win_ini);

    const HDC dc = GetPrinterDC();

    EXPECT_NE(dc, 0);
    DeleteDC(dc);
    // The recorded job outlives its DC. only_job throws unless there is exactly one, so this also
    // shows that a single printer was opened.
    const core::Printer& asked = print.only_job().printer;
    EXPECT_EQ(asked.device, row.device);
    EXPECT_EQ(asked.driver, row.driver);
    EXPECT_EQ(asked.port, row.port);
}

// The first two commas split and later ones stay in the port: "Floor 2, east,CUPS,lp0" gives
// "Floor 2", then "east" without its leading blank, then "CUPS,lp0". In LongValueCut "Office,PDF,"
// takes 11 of the 79 characters, which leaves 68 for the port and drops the final "f".
INSTANTIATE_TEST_SUITE_P(Values, PrinterDcFromWinIni,
    testing::Values(
        DeviceCase { "ThreeNames", "[windows]\r\ndevice=Office Laser,CUPS,ipp://localhost/x\r\n",
            "Office Laser", "CUPS", "ipp://localhost/x" },
        DeviceCase { "BlanksAfterCommasSkipped", "[windows]\r\ndevice=Office,   CUPS,  lp0\r\n",
            "Office", "CUPS", "lp0" },
        DeviceCase { "BlankBeforeACommaKept", "[windows]\r\ndevice=Office ,CUPS ,lp0\r\n",
            "Office ", "CUPS ", "lp0" },
        DeviceCase { "ThirdCommaStaysInThePort", "[windows]\r\ndevice=Office,CUPS,lp0,lp1\r\n",
            "Office", "CUPS", "lp0,lp1" },
        // A device name with a comma of its own is split at it.
        DeviceCase { "CommaInTheDeviceName", "[windows]\r\ndevice=Floor 2, east,CUPS,lp0\r\n",
            "Floor 2", "east", "CUPS,lp0" },
        DeviceCase {
            "NoCommaIsTheDeviceAlone", "[windows]\r\ndevice=Office\r\n", "Office", "", "" },
        DeviceCase {
            "OneCommaHasNoPort", "[windows]\r\ndevice=Office,CUPS\r\n", "Office", "CUPS", "" },
        DeviceCase {
            "KeyInAnyCase", "[WINDOWS]\r\nDEVICE=Office,CUPS,lp0\r\n", "Office", "CUPS", "lp0" },
        DeviceCase { "MultiByteNames", "[windows]\r\ndevice=Drucker Süd,CUPS,lp0\r\n",
            "Drucker Süd", "CUPS", "lp0" },
        // 79 characters are read: the port is cut.
        DeviceCase { "LongValueCut",
            "[windows]\r\ndevice=Office,PDF,/home/user/a-very-long-folder-name/another-one/"
            "and-a-third/report.pdf\r\n",
            "Office", "PDF",
            "/home/user/a-very-long-folder-name/another-one/and-a-third/report.pd" }),
    test_support::RowName());

struct NoDcCase {
    const char* name;
    const char* win_ini; // null: no file at all
};

class NoPrinterDc : public testing::TestWithParam<NoDcCase> { };

TEST_P(NoPrinterDc, IsZeroWithoutOpeningAPrinter)
{
    PrintBed print;
    // A null row leaves the folder empty, which differs from a file that lacks the key.
    if (GetParam().win_ini)
        print.write_win_ini(GetParam().win_ini);
    EXPECT_EQ(GetPrinterDC(), 0);
    EXPECT_TRUE(print.bed.printing().jobs().empty());
}

// No row sets a printer list, because a system default would stand in for the missing value, as
// the last test shows.
INSTANTIATE_TEST_SUITE_P(Values, NoPrinterDc,
    testing::Values(NoDcCase { "NoWinIni", nullptr },
        NoDcCase { "NoDeviceKey", "[windows]\r\nload=\r\n" },
        NoDcCase { "EmptyValue", "[windows]\r\ndevice=\r\n" }),
    test_support::RowName());

TEST(NoPrinterDc, PassesOnAPrinterThatCannotBeOpened)
{
    PrintBed print;
    // WIN.INI names a printer here, so the zero comes from the failed opening and not from a
    // missing name. The fault has to be set before the call.
    print.use_printer();
    print.bed.printing().fail_next_job({ .open_fails = true });
    EXPECT_EQ(GetPrinterDC(), 0);
}

// With no device value of its own, WIN.INI answers with the system's default printer.
TEST(PrinterDcFromWinIni, FallsBackOnTheSystemsDefaultPrinter)
{
    PrintBed print;
    // The default stands second, so simply taking the first printer in the list would fail the
    // test.
    print.bed.printing().set_printers({ { "Hall", "CUPS", "ipp://localhost/printers/Hall", false },
        { "Office", "CUPS", "ipp://localhost/printers/Office", true } });
    const HDC dc = GetPrinterDC();
    EXPECT_NE(dc, 0);
    DeleteDC(dc);
    // The flag is false although Office was listed as the default: the DC is asked for by its
    // three names alone, and the flag is not among them.
    EXPECT_EQ(print.only_job().printer,
        (core::Printer { "Office", "CUPS", "ipp://localhost/printers/Office", false }));
}

} // namespace
