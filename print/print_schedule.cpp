#include "print/print_schedule.h"

#include "print/printer_selection.h"
#include "print/report_place.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "schedule/schedule_days.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

HCURSOR hSaveCursor = 0;

namespace {

constexpr UINT kStopBox = MB_OK | MB_ICONSTOP;

void print_error(HWND hWnd, LPCSTR text, LPCSTR caption)
{
    MessageBox(hWnd, text, caption, kStopBox);
}

// The message as it always was, then a line that names the printer and what to do; composed in
// szString. Without printing support no printer can help, so the line says what can.
LPCSTR with_printer_line(LPCSTR message, const char* problem, const char* remedy)
{
    if (!PrintingAvailable()) {
        std::snprintf(szString, sizeof szString,
            "%s\nKorvalen's printing support is missing, so no printer can be used. Install "
            "Korvalen again to print (./run.sh or cmake --install).",
            message);
        return szString;
    }
    const std::string printer = DefaultPrinterPlace().device;
    if (printer.empty())
        std::snprintf(szString, sizeof szString,
            "%s\nNo printer is chosen. Choose one with File > Print Setup.", message);
    else
        std::snprintf(szString, sizeof szString,
            "%s\nThe printer \"%s\" %s. %s, or choose another printer with File > Print Setup.",
            message, printer.c_str(), problem, remedy);
    return szString;
}

// A PDF file printer takes every job; it fails only where its file cannot be written.
LPCSTR unable_to_start_text()
{
    constexpr const char* kMessage = "Unable to start print job";
    const DefaultPrinter printer = DefaultPrinterPlace();
    if (!PrintingAvailable() || !is_pdf_file_printer(printer))
        return with_printer_line(
            kMessage, "did not take the job", "Check that it is switched on and ready");
    std::snprintf(szString, sizeof szString, "%s\n%s", kMessage, pdf_file_problem(printer).c_str());
    return szString;
}

// News that needs no answer: a notification, not a box.
void tell_where_the_report_went()
{
    char summary[40];
    std::snprintf(summary, sizeof summary, "Schedule %d printed", nSchedule);
    ShowNotification(summary, report_place_words(DefaultPrinterPlace()).c_str());
}

// Ends a job that fails before the main window is disabled: the cursor goes back before the
// message shows, then whatever was made is released.
void give_up(HWND hWnd, LPCSTR text, HDC hPr, DLGPROC lpAbortDlg, ABORTPROC lpAbortProc)
{
    SetCursor(hSaveCursor);
    print_error(hWnd, text, nullptr);
    if (lpAbortDlg != nullptr)
        FreeProcInstance(lpAbortDlg);
    if (lpAbortProc != nullptr)
        FreeProcInstance(lpAbortProc);
    DeleteDC(hPr);
}

void text_line(HDC hPr, int xpos, int ypos)
{
    TextOut(hPr, xpos, ypos, szString, static_cast<int>(std::strlen(szString)));
}

// Every line starts at the left margin xoff; LineSpace is the height of one line, and an empty
// line separates the entries.
void draw_report(HDC hPr, const std::tm& today_s, int xoff, int LineSpace)
{
    const int xpos = xoff;
    int ypos = LineSpace;
    std::snprintf(szString, sizeof szString, "Schedule %d - %02d/%02d/%02d", nSchedule,
        today_s.tm_mon + 1, today_s.tm_mday, (today_s.tm_year + 1900) % 100);
    text_line(hPr, xpos, ypos);
    ypos += 2 * LineSpace;
    for (int lper = 0; lper < kEntryCount; ++lper) {
        const SCHED_S& entry = TheSched[lper];
        std::snprintf(
            szString, sizeof szString, "Title: %s, Program: %s", entry.title, entry.program);
        text_line(hPr, xpos, ypos);
        ypos += LineSpace;
        // The day letters as the schedule file holds them: those whose byte is exactly 1.
        char szTemp[kDaysTextSize];
        format_schedule_days(entry, szTemp);
        std::snprintf(szString, sizeof szString,
            " Enabled: %d, Time:%02d:%02d%s, Skip next: %d, Run once: %d, Last: %d, Alarm: %d, "
            "Days: %s",
            entry.enabled, entry.hour, entry.min, entry.pm == 1 ? "PM" : "AM", entry.skip_next,
            entry.run_once, entry.day_last_ran, entry.alarm_only, szTemp);
        text_line(hPr, xpos, ypos);
        ypos += 2 * LineSpace;
    }
    std::strcpy(szString, "\f");
    text_line(hPr, xpos, ypos);
}

} // namespace

void PrintSchedule(HWND hWnd)
{
    DOCINFO TheDocInfo { 10, "ScheduleList", nullptr };
    const std::tm today_s = ClockLocalTime(ClockTime());

    hSaveCursor = SetCursor(hHourGlass);
    const HDC hPr = GetPrinterDC();
    if (hPr == 0) {
        SetCursor(hSaveCursor);
        print_error(hWnd,
            with_printer_line(
                "Can't get printer DC", "cannot be opened", "Check that it is still installed"),
            nullptr);
        return;
    }

    const DLGPROC lpAbortDlg = MakeProcInstance(AbortDlg, hInst);
    const ABORTPROC lpAbortProc = MakeProcInstance(AbortProc, hInst);
    if (lpAbortDlg == nullptr || lpAbortProc == nullptr) {
        give_up(hWnd, "Can't make the print procedures", hPr, lpAbortDlg, lpAbortProc);
        return;
    }

    SetAbortProc(hPr, lpAbortProc);
    if (StartDoc(hPr, &TheDocInfo) == SP_ERROR) {
        give_up(hWnd, unable_to_start_text(), hPr, lpAbortDlg, lpAbortProc);
        return;
    }

    int lper = StartPage(hPr);
    if (lper < 0) {
        std::snprintf(szString, sizeof szString, "Error %d starting page", lper);
        print_error(hWnd, szString, "PRINT");
    }

    bAbort = 0;
    hAbortDlgWnd = CreateDialog(hInst, "PRINTREPORT", hWnd, lpAbortDlg);
    if (hAbortDlgWnd == 0) {
        give_up(hWnd, "NULL Abort window handle", hPr, lpAbortDlg, lpAbortProc);
        return;
    }
    ShowWindow(hAbortDlgWnd, SW_SHOWNORMAL);
    EnableWindow(hWnd, FALSE);
    SetCursor(hSaveCursor);

    TEXTMETRIC TextMetric {};
    GetTextMetrics(hPr, &TextMetric);
    const int LineSpace = TextMetric.tmHeight + TextMetric.tmExternalLeading;
    draw_report(hPr, today_s, TextMetric.tmAveCharWidth, LineSpace);

    if (bAbort == 0) {
        lper = EndPage(hPr);
        // A cancel while the page is sent makes EndPage fail; that is the user's own doing, not
        // an error to report.
        if (lper < 0 && bAbort == 0) {
            std::snprintf(szString, sizeof szString, "Error %d ending page", lper);
            print_error(hWnd, szString, "PRINT");
        }
        const bool ended = EndDoc(hPr) >= 0;
        if (!ended)
            print_error(hWnd, "Error ending doc", "PRINT");
        if (lper >= 0 && ended && bAbort == 0)
            tell_where_the_report_went();
    }

    EnableWindow(hWnd, TRUE);
    DestroyWindow(hAbortDlgWnd);
    FreeProcInstance(lpAbortDlg);
    FreeProcInstance(lpAbortProc);
    DeleteDC(hPr);
}
