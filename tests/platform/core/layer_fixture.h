// A small window class and dialog template for the layer's own tests, with a log of what the
// program side received.
#pragma once

#include "platform/headless/test_bed.h"
#include "platform/win16.h"

#include <string>
#include <vector>

namespace layer_test {

struct Received {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::vector<Received>& log();
// Commands (id, notification) that reached the test dialog.
std::vector<std::pair<int, int>> commands();
int count(UINT message);

const ModuleResourceSet& test_resources();
// A visible top-level window of the test class.
HWND make_main_window();

// make_main_window() for the life of a test: the window goes before the test bed ends.
class MainWindow {
public:
    MainWindow()
        : m_window(make_main_window())
    {
    }
    ~MainWindow()
    {
        if (IsWindow(m_window))
            DestroyWindow(m_window);
    }
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;
    operator HWND() const { return m_window; }

private:
    HWND m_window;
};
LRESULT test_window_proc(HWND, UINT, WPARAM, LPARAM);
BOOL test_dialog_proc(HWND, UINT, WPARAM, LPARAM);
// What test_dialog_proc returns for WM_INITDIALOG.
extern BOOL init_dialog_result;

// Ids of the test dialog "TESTDLG".
enum : int {
    kNameLabel = 20,
    kNameEdit = 21,
    kCheck = 22,
    kRadioA = 23,
    kRadioB = 24,
    kGo = 25,
    kDisabled = 26,
    kStop = 27,
};

// Ids of "VALUEDLG": a label, a value display that is a tab stop with its mnemonic in the
// accessibility table (Alt+V), and a push button.
enum : int {
    kValueLabel = 30,
    kValue = 31,
    kValueOk = 32,
};

} // namespace layer_test
