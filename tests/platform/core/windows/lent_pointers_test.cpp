// Pointers sent with a message: the procedure reads the text it was lent, inner sends lend their
// own, and a stand-in kept after its call names nothing.
#include "tests/platform/core/layer_fixture.h"

#include "platform/core/windows/lent_pointers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace layer_test;

namespace {

constexpr UINT kRead = WM_USER + 100;
std::vector<std::string> read_texts;
LPARAM kept = 0;

LRESULT reading_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kRead)
        return DefWindowProc(window, message, wParam, lParam);
    if (wParam == 1)
        SendMessage(window, kRead, 0, "inner");
    LPCSTR text = core::lent_text(lParam);
    read_texts.emplace_back(text ? text : "(none)");
    kept = lParam;
    return 0;
}

} // namespace

TEST(LentPointers, AStandInNamesItsPointerOnlyWhileItsCallRuns)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    WNDCLASS wc {};
    wc.lpfnWndProc = reading_proc;
    wc.lpszClassName = "Reader";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND reader = CreateWindow("Reader", "", 0, 0, 0, 10, 10, 0, 0, 1, nullptr);

    SendMessage(reader, kRead, 1, "outer");
    EXPECT_EQ(read_texts, (std::vector<std::string> { "inner", "outer" }));
    EXPECT_EQ(core::lent_text(kept), nullptr);
    // A plain number names no pointer.
    SendMessage(reader, kRead, 0, 0x7FFF);
    EXPECT_EQ(read_texts.back(), "(none)");
    DestroyWindow(reader);
}
