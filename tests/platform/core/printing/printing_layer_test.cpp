// The layer's printing calls on their own: global memory, the DEVNAMES block of PrintDlg, the
// printer DC's job states and the WIN.INI default device.
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Two locks need two unlocks: GlobalUnlock returns TRUE while the count is still above zero, here
// 2 to 1, and FALSE once it reaches zero.
TEST(GlobalMemory, LocksCountAndAFreedHandleNamesNothing)
{
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
    ASSERT_NE(block, 0);
    auto* bytes = static_cast<char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    // The 16 bytes read as zero although GMEM_ZEROINIT was not asked for.
    EXPECT_EQ(std::string(bytes, 16), std::string(16, '\0'));
    EXPECT_EQ(GlobalLock(block), bytes); // the block never moves
    EXPECT_TRUE(GlobalUnlock(block)); // still locked once
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_FALSE(GlobalUnlock(block)); // not locked at all
    // GlobalFree returns 0 on success and the handle itself on failure, so the second call shows
    // that the handle is no longer known.
    EXPECT_EQ(GlobalFree(block), 0);
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_EQ(GlobalLock(block), nullptr);
}

// Points WIN.INI at a folder of the test's own.
class WinIniFolder {
public:
    // Must be made before the code under test reads WIN.INI, which is why the tests declare it
    // ahead of the test bed. m_dir is constructed before this body runs, so its path is ready, and
    // it is removed only after the destructor has unset the variable.
    WinIniFolder() { ::setenv("XDG_CONFIG_HOME", m_dir.path().c_str(), 1); }
    ~WinIniFolder() { ::unsetenv("XDG_CONFIG_HOME"); }
    WinIniFolder(const WinIniFolder&) = delete;
    WinIniFolder& operator=(const WinIniFolder&) = delete;

private:
    TempDir m_dir;
};

// Name, driver, output and whether it is the system's default. The first three come back joined by
// commas as the [windows] device value.
const core::Printer kOffice { "Office", "CUPS", "ipp://localhost/printers/Office", true };
const core::Printer kPdf { "PDF file", "PDF", "/tmp/a.pdf", false };

// Offsets in DEVNAMES count characters from the start of the block, header included, and each
// string ends at its null.
std::string string_at(const char* block, WORD offset) { return block + offset; }

TEST(PrintDlg, ReturnsTheChoiceAsDevNamesAndDevModeBlocks)
{
    WinIniFolder win_ini;
    headless::TestBed bed;
    bed.printing().set_printers({ kOffice, kPdf });
    PRINTDLG pd {};
    pd.lStructSize = sizeof pd;
    pd.Flags = PD_PRINTSETUP;
    BOOL result = FALSE;
    // PrintDlg returns only after the dialog is answered, so the call and the answer are both
    // queued first and bed.run() plays them in turn. Index 1 is kPdf, and the path given here
    // takes the place of its own "/tmp/a.pdf".
    bed.then([&] { result = PrintDlg(&pd); }).answer_print_setup(1, "/tmp/b.pdf");
    bed.run();

    ASSERT_TRUE(result);
    const auto* names = static_cast<const char*>(GlobalLock(pd.hDevNames));
    ASSERT_NE(names, nullptr);
    DEVNAMES header;
    std::memcpy(&header, names, sizeof header);
    // The strings follow the header directly, the driver name first.
    EXPECT_EQ(header.wDriverOffset, sizeof header);
    EXPECT_EQ(string_at(names, header.wDriverOffset), "PDF");
    EXPECT_EQ(string_at(names, header.wDeviceOffset), "PDF file");
    EXPECT_EQ(string_at(names, header.wOutputOffset), "/tmp/b.pdf");
    EXPECT_EQ(header.wDefault, 0);
    GlobalUnlock(pd.hDevNames);
    const auto* mode = static_cast<const DEVMODE*>(GlobalLock(pd.hDevMode));
    ASSERT_NE(mode, nullptr);
    EXPECT_STREQ(mode->dmDeviceName, "PDF file");
    GlobalUnlock(pd.hDevMode);
    // The two blocks belong to the caller after a successful call; 0 means that each was still a
    // valid handle and is now freed.
    EXPECT_EQ(GlobalFree(pd.hDevNames), 0);
    EXPECT_EQ(GlobalFree(pd.hDevMode), 0);
}

TEST(PrintDlg, MarksTheDefaultPrinterInDevNames)
{
    WinIniFolder win_ini;
    headless::TestBed bed;
    bed.printing().set_printers({ kOffice, kPdf });
    PRINTDLG pd {};
    pd.lStructSize = sizeof pd;
    pd.Flags = PD_PRINTSETUP;
    // Index 0 is kOffice, the one whose default flag is set; the choice of kPdf in the test before
    // leaves wDefault at 0.
    bed.then([&] { PrintDlg(&pd); }).answer_print_setup(0);
    bed.run();

    const auto* names = static_cast<const DEVNAMES*>(GlobalLock(pd.hDevNames));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->wDefault, DN_DEFAULTPRN);
    GlobalUnlock(pd.hDevNames);
}

// Three refusals: a size that is not that of the record, a record without PD_PRINTSETUP, and no
// record at all. The empty list of setups shows that the calls failed before a dialog opened.
TEST(PrintDlg, RefusesARecordItCannotServeWithoutShowingADialog)
{
    headless::TestBed bed;
    PRINTDLG wrong_size {};
    wrong_size.lStructSize = 52;
    wrong_size.Flags = PD_PRINTSETUP;
    PRINTDLG no_setup {};
    no_setup.lStructSize = sizeof no_setup;
    EXPECT_FALSE(PrintDlg(&wrong_size));
    EXPECT_FALSE(PrintDlg(&no_setup));
    EXPECT_FALSE(PrintDlg(nullptr));
    EXPECT_TRUE(bed.printing().setups().empty());
}

// Kept outside the procedure because the callback gets no argument for the caller's own data. The
// test sets it to zero before use.
int abort_proc_calls = 0;
BOOL cancelling_abort_proc(HDC, std::int16_t)
{
    ++abort_proc_calls;
    return FALSE;
}

// A cancel by the abort procedure ends the job in the layer: later output is refused, EndPage
// fails and EndDoc finds nothing left to end; the printer never gets the page.
TEST(PrinterDc, ACancelEndsTheJobAtOnce)
{
    headless::TestBed bed;
    const HDC dc = CreateDC("CUPS", "Office", "", nullptr);
    ASSERT_NE(dc, 0);
    abort_proc_calls = 0;
    EXPECT_EQ(SetAbortProc(dc, cancelling_abort_proc), 1);
    const DOCINFO info { 10, "Doc", nullptr };
    EXPECT_GT(StartDoc(dc, &info), 0);
    EXPECT_EQ(StartDoc(dc, &info), SP_ERROR); // one document at a time
    EXPECT_GT(StartPage(dc), 0);
    // The line is drawn before the abort procedure is asked, so this call still succeeds and the
    // cancel takes effect from the next one on.
    EXPECT_TRUE(TextOut(dc, 1, 2, "first", 5));
    EXPECT_EQ(abort_proc_calls, 1);
    EXPECT_FALSE(TextOut(dc, 1, 3, "second", 6));
    EXPECT_EQ(EndPage(dc), SP_ERROR);
    EXPECT_EQ(EndDoc(dc), 0);
    // Still one: neither the refused output nor EndPage and EndDoc ask the procedure again once
    // the job has ended.
    EXPECT_EQ(abort_proc_calls, 1);
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(dc));

    // The printer side sees neither the second StartDoc nor anything after the cancel; "Abort"
    // closes the list.
    const headless::RecordedJob& job = *bed.printing().jobs().at(0);
    EXPECT_EQ(
        job.calls, (std::vector<std::string> { "StartDoc", "StartPage", "TextOut", "Abort" }));
    EXPECT_EQ(job.lines, (std::vector<headless::DrawnLine> { { 1, 2, "first" } }));
    EXPECT_FALSE(job.printed);
}

TEST(PrinterDc, DeletingItDropsADocumentStillOpen)
{
    headless::TestBed bed;
    const HDC dc = CreateDC("PDF", "PDF file", "/tmp/x.pdf", nullptr);
    const DOCINFO info { 10, "Doc", "/tmp/elsewhere.pdf" };
    ASSERT_GT(StartDoc(dc, &info), 0);
    TEXTMETRIC metrics {};
    EXPECT_TRUE(GetTextMetrics(dc, &metrics));
    EXPECT_EQ(metrics.tmHeight, 50);
    EXPECT_TRUE(DeleteDC(dc));

    const headless::RecordedJob& job = *bed.printing().jobs().at(0);
    // The output named in DOCINFO wins over the one given to CreateDC.
    EXPECT_EQ(job.output, "/tmp/elsewhere.pdf");
    EXPECT_EQ(job.calls, (std::vector<std::string> { "StartDoc", "Abort" }));
    EXPECT_FALSE(GetTextMetrics(dc, &metrics));
}

// The system's default printer stands in for [windows] device only while WIN.INI has none.
TEST(WinIniDevice, IsTheSystemsDefaultPrinterUntilWinIniHasOne)
{
    WinIniFolder win_ini;
    headless::TestBed bed;
    char value[80];
    // With no printer set, the caller's default "none" is copied and its length, 4, returned.
    EXPECT_EQ(GetProfileString("windows", "device", "none", value, sizeof value), 4);
    // kOffice comes second here, so the default is found by its flag and not by its place in the
    // list.
    bed.printing().set_printers({ kPdf, kOffice });
    EXPECT_GT(GetProfileString(" Windows ", "DEVICE", "", value, sizeof value), 0);
    EXPECT_STREQ(value, "Office,CUPS,ipp://localhost/printers/Office");
    EXPECT_EQ(GetProfileString("windows", "devices", "", value, sizeof value), 0);

    ASSERT_TRUE(WriteProfileString("windows", "device", "PDF file,PDF,/tmp/a.pdf"));
    GetProfileString("windows", "device", "", value, sizeof value);
    EXPECT_STREQ(value, "PDF file,PDF,/tmp/a.pdf");
    // An empty value still counts as a value of WIN.INI's own, so the system's default printer
    // does not come back.
    ASSERT_TRUE(WriteProfileString("windows", "device", ""));
    EXPECT_EQ(GetProfileString("windows", "device", "", value, sizeof value), 0);
}

TEST(AnsiNext, StepsOverWholeCharacters)
{
    const char text[] = "a\xC3\xBC,\xE2\x82\xAC";
    const char* at = text;
    at = AnsiNext(at);
    EXPECT_EQ(at, text + 1);
    at = AnsiNext(at); // ü is two bytes
    EXPECT_EQ(*at, ',');
    at = AnsiNext(AnsiNext(at)); // , then the three bytes of €
    EXPECT_EQ(*at, '\0');
    // At the terminating null the pointer stays put, so a loop cannot step past the end of the
    // text.
    EXPECT_EQ(AnsiNext(at), at);
}

} // namespace
