/*
 * Supplies the test window, the dialog templates and the message log that the layer's tests share.
 * Both procedures append what they receive to the one vector behind log(), and commands() and
 * count() read it afterwards, so a test drives the program first and then asks what arrived. The
 * log lives as long as the process: entries stay until someone clears it, as make_main_window()
 * does just before it returns.
 */
#include "tests/platform/core/layer_fixture.h"

namespace layer_test {

BOOL init_dialog_result = TRUE;

std::vector<Received>& log()
{
    static std::vector<Received> received;
    return received;
}

// Picks the WM_COMMAND entries out of the log in order of arrival. The id is wParam and the
// notification is the high word of lParam, so lParam 0x03000015 gives 0x0300. Both procedures
// share the log, so a command sent to the main window is listed too.
std::vector<std::pair<int, int>> commands()
{
    std::vector<std::pair<int, int>> result;
    for (auto& entry : log()) {
        if (entry.message == WM_COMMAND)
            result.emplace_back(entry.wParam, HIWORD(static_cast<DWORD>(entry.lParam)));
    }
    return result;
}

int count(UINT message)
{
    int n = 0;
    for (auto& entry : log())
        n += entry.message == message;
    return n;
}

const ModuleResourceSet& test_resources()
{
    constexpr DWORD child = WS_CHILD | WS_VISIBLE;
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid for a test bed that is given its address.
    static const ModuleResourceSet resources {
        { {
              "TESTDLG",
              WS_CHILD | WS_VISIBLE,
              5,
              4,
              136,
              109,
              "",
              "MS Sans Serif",
              8,
              {
                  { "STATIC", "&Name:", kNameLabel, child | WS_GROUP, 4, 3, 23, 8 },
                  { "EDIT", "", kNameEdit, child | WS_BORDER | WS_TABSTOP, 38, 2, 93, 13 },
                  { "BUTTON", "Check", kCheck, child | WS_TABSTOP | BS_AUTOCHECKBOX, 10, 20, 40,
                      10 },
                  { "BUTTON", "A", kRadioA, child | WS_TABSTOP | BS_AUTORADIOBUTTON, 10, 32, 20,
                      8 },
                  { "BUTTON", "B", kRadioB, child | WS_TABSTOP | BS_AUTORADIOBUTTON, 10, 42, 20,
                      8 },
                  { "STATIC", "", -1, child | WS_GROUP, 0, 0, 1, 1 },
                  { "BUTTON", "&Go", kGo, child | WS_TABSTOP | BS_PUSHBUTTON, 15, 92, 29, 12 },
                  { "BUTTON", "Off", kDisabled, child | WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON,
                      53, 92, 29, 12 },
                  { "BUTTON", "&Stop", kStop, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 91, 92, 29,
                      12 },
              },
          },
            {
                "VALUEDLG",
                WS_CHILD | WS_VISIBLE,
                5,
                4,
                136,
                109,
                "",
                "MS Sans Serif",
                8,
                {
                    { "STATIC", "Label", kValueLabel, child | WS_GROUP, 4, 3, 23, 8 },
                    { "STATIC", "12", kValue, child | WS_TABSTOP | WS_GROUP | SS_RIGHT, 4, 20, 20,
                        9 },
                    { "BUTTON", "&Ok", kValueOk, child | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 15,
                        92, 29, 12 },
                },
                { { .id = kValue,
                    .name = "Value",
                    .role = AccessibleRole::SpinButton,
                    .mnemonic = 'v' } },
            } },
        {},
        {},
    };
    return resources;
}

LRESULT test_window_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Logged before it is handled, so a message sent from inside the handling comes after its
    // cause.
    log().push_back({ window, message, wParam, lParam });
    // The quit message ends the message loop once the window is gone. Returning here keeps the
    // default procedure from handling the close of a destroyed window.
    if (message == WM_CLOSE) {
        DestroyWindow(window);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

BOOL test_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    log().push_back({ dialog, message, wParam, lParam });
    // TRUE asks the dialog manager to set the initial focus, FALSE says the procedure has seen to
    // it.
    if (message == WM_INITDIALOG)
        return init_dialog_result;
    return message == WM_COMMAND ? TRUE : FALSE;
}

HWND make_main_window()
{
    WNDCLASS wc {};
    wc.lpfnWndProc = test_window_proc;
    wc.lpszClassName = "LAYERTEST";
    RegisterClass(&wc);
    // Class names match in any case, so "LayerTest" finds the class registered as "LAYERTEST".
    HWND window = CreateWindow(
        "LayerTest", "Test", WS_OVERLAPPEDWINDOW, 100, 50, 300, 250, 0, 0, 1, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    // Drops the messages of creation and showing, so a test counts only what it causes itself.
    log().clear();
    return window;
}

} // namespace layer_test
