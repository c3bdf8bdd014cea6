// The About box: its software date, its place over the main window and how it ends.
#include "app/about_box.h"
#include "app/build_id.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "program/command_ids.h"
#include "program/control_ids.h"
#include "program/globals.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

namespace {

using test_support::PrintTo;

using program_test::ProgramDir;

struct DateCase {
    const char* name;
    const char* build_id;
    const char* shown;
};

class SoftwareDate : public testing::TestWithParam<DateCase> { };

TEST_P(SoftwareDate, IsWhatFollowsTheFirstBlank)
{
    EXPECT_EQ(software_date(GetParam().build_id, "Apr 12 1994"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(BuildIds, SoftwareDate,
    testing::Values(DateCase { "PathDateAndTime", "/src/app/build_id.cpp 04/12/94 09:30:15",
                        "04/12/94 09:30:15" },
        DateCase { "BlankInThePath", "/my src/build_id.cpp 04/12/94 09:30:15",
            "src/build_id.cpp 04/12/94 09:30:15" },
        DateCase { "NoBlank", "/src/app/build_id.cpp", "Apr 12 1994" },
        DateCase { "BlankAtTheEnd", "/src/app/build_id.cpp ", "" }),
    test_support::RowName());

// The build names the file that holds the string, then its date and time.
TEST(BuildId, NamesItsSourceFileAndABuildDateAndTime)
{
    const std::regex form(R"(/.*/app/build_id\.cpp \d\d/\d\d/\d\d \d\d:\d\d:\d\d)");
    EXPECT_TRUE(std::regex_match(szBuildId, form)) << szBuildId;
}

// The box's centre lies on the centre of the main window's client area, halves truncated
// toward zero, wherever that puts it on the screen.
struct PlaceCase {
    const char* name;
    int main_left;
    int main_top;
};

class AboutBoxPlace : public testing::TestWithParam<PlaceCase> { };

TEST_P(AboutBoxPlace, IsCentredOnTheMainWindowsClientArea)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    RECT box {}, client {};
    POINT client_origin {};
    std::string date;
    bed.then([&] {
           RECT window;
           GetWindowRect(hWndMain, &window);
           MoveWindow(hWndMain, GetParam().main_left, GetParam().main_top,
               window.right - window.left, window.bottom - window.top, TRUE);
       })
        .menu(IDM_ABOUT)
        .then([&] {
            HWND about = GetParent(bed.control(kBuildDateStatic));
            GetWindowRect(about, &box);
            GetClientRect(hWndMain, &client);
            ClientToScreen(hWndMain, &client_origin);
            date = bed.text(kBuildDateStatic);
        })
        .click(IDOK)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    EXPECT_EQ(box.left, client_origin.x + client.right / 2 - width / 2);
    EXPECT_EQ(box.top, client_origin.y + client.bottom / 2 - height / 2);
    EXPECT_EQ(date, software_date(szBuildId, szCompileDate));
}

INSTANTIATE_TEST_SUITE_P(MainWindowPlaces, AboutBoxPlace,
    testing::Values(
        PlaceCase { "OnTheScreen", 118, 32 }, PlaceCase { "OffTheTopLeft", -400, -300 }),
    test_support::RowName());

struct EndCase {
    const char* name;
    std::function<void(headless::TestBed&)> end;
    int result;
};

// Runs the box from a message of its own, as the main window runs it from a command: a
// scripted step cannot itself wait in a modal loop for the steps after it.
constexpr UINT kRunAboutBox = WM_USER + 1;
int about_result = -2;

LRESULT about_host_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kRunAboutBox)
        return DefWindowProc(window, message, wParam, lParam);
    about_result = DialogBox(hInst, "ABOUTDLG", hWndMain, ABOUTMsgProc);
    DestroyWindow(window);
    return 0;
}

void post_about_box()
{
    about_result = -2;
    WNDCLASS host_class {};
    host_class.lpfnWndProc = about_host_proc;
    host_class.hInstance = hInst;
    host_class.lpszClassName = "AboutHost";
    RegisterClass(&host_class);
    const HWND host
        = CreateWindow("AboutHost", "", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, 0, 0, hInst, nullptr);
    PostMessage(host, kRunAboutBox, 0, 0);
}

class AboutBoxEnd : public testing::TestWithParam<EndCase> { };

TEST_P(AboutBoxEnd, GivesItsResult)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    bed.then(post_about_box);
    GetParam().end(bed);
    bed.close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(about_result, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutBoxEnd,
    testing::Values(EndCase { "OkButton", [](headless::TestBed& bed) { bed.click(IDOK); }, 1 },
        EndCase { "Enter", [](headless::TestBed& bed) { bed.key(VK_RETURN); }, 1 },
        EndCase { "Escape", [](headless::TestBed& bed) { bed.key(VK_ESCAPE); }, 0 },
        EndCase { "SystemMenuClose",
            [](headless::TestBed& bed) {
                bed.then([&bed] { SendMessage(GetParent(bed.control(IDOK)), WM_CLOSE, 0, 0); });
            },
            0 }),
    test_support::RowName());

// The focus goes back to where it was when the command came, on the list panel too.
TEST(AboutBox, GivesTheFocusBackToTheWindowThatHadIt)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    int focused_in_box = 0, focused_after = 0;
    bed.key(VK_TAB)
        .key(VK_TAB)
        .menu(IDM_ABOUT)
        .then([&] { focused_in_box = bed.focused_id(); })
        .key(VK_RETURN)
        .then([&] { focused_after = bed.focused_id(); })
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(focused_in_box, IDOK);
    EXPECT_EQ(focused_after, kFirstProgramBox + 2);
}

} // namespace
