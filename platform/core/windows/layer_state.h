// The layer's process-wide state: windows, classes, queue, timers, focus, menus and icons.
#pragma once

#include "platform/api/resources.h"
#include "platform/api/types.h"
#include "platform/api/window.h"
#include "platform/core/backend/native_input.h"
#include "platform/core/common_dialogs/file_dialog_service.h"
#include "platform/core/printing/print_service.h"
#include "platform/core/windows/menu.h"
#include "platform/core/windows/window.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {

struct QueuedMessage {
    MSG msg {};
    KeyModifiers modifiers;
};

struct Timer {
    HWND window = 0;
    UINT id = 0;
    std::int64_t period_ms = 0;
    std::int64_t deadline_ms = 0;
};

struct WindowClass {
    std::string name;
    WNDCLASS wc {};
    std::string menuName;
    bool builtIn = false;
};

// A global memory block. Blocks never move, so the address GlobalLock gives stays valid until
// the block is freed.
struct GlobalBlock {
    std::unique_ptr<char[]> bytes;
    int locks = 0;
};

// An Open dialog whose modal loop runs until the back end answers it.
struct OpenDialogRecord {
    OpenFileRequest request;
    bool answered = false;
    std::optional<std::string> chosen; // none after a cancel
};

// A Print Setup dialog whose modal loop runs until the back end answers it.
struct SetupDialogRecord {
    bool answered = false;
    std::optional<Printer> choice;
};

enum class PrinterDocument {
    None, // no document, or the last one has been printed
    Open, // between StartDoc and EndDoc
    Ended, // ended by the layer after an error or a cancel
};

struct PrinterDc {
    std::unique_ptr<PrintJob> job;
    ABORTPROC abort_proc = nullptr;
    PrinterDocument document = PrinterDocument::None;
    bool busy = false; // inside a job call that runs the abort procedure
};

// Printer DCs have a handle range of their own, apart from the windows' paint DCs.
constexpr HDC kFirstPrinterDc = 0xC000;
constexpr HDC kLastPrinterDc = 0xFFFF;

// Everything the layer remembers. reset_layer() destroys the windows and puts back a fresh
// LayerState, so nothing outlives a reset but the module's resources.
struct LayerState {
    std::map<HWND, std::unique_ptr<Window>> windows;
    HWND lastHandle = 0;
    std::vector<WindowClass> classes;
    std::deque<QueuedMessage> queue;
    bool quitPosted = false;
    int quitCode = 0;
    std::vector<Timer> timers;
    HWND focus = 0;
    KeyModifiers currentModifiers; // of the key message being handled
    std::map<HMENU, Menu> menus;
    HMENU lastMenu = 0;
    std::map<HICON, const IconTemplate*> icons;
    HICON lastIcon = 0;
    HCURSOR cursor = 0;
    std::map<int, int> boxAnswers; // message box id -> answer
    int lastBoxId = 0;
    std::map<int, std::int64_t> alertsShownAt; // open alert box id -> monotonic ms it opened at
    const ModuleResourceSet* resources = nullptr;

    std::map<HGLOBAL, GlobalBlock> globalBlocks;
    HGLOBAL lastGlobalBlock = 0;
    std::map<int, OpenDialogRecord> openDialogs;
    int lastOpenDialogId = 0;
    DWORD openDialogError = 0; // CommDlgExtendedError
    std::map<int, SetupDialogRecord> setupDialogs;
    int lastSetupDialogId = 0;
    std::map<HDC, PrinterDc> printerDcs;
    HDC lastPrinterDc = kLastPrinterDc;
    int lastPrintJobId = 0;
    std::map<HDC, int> backgroundModes; // SetBkMode, per device context
    HWND screenSaverWindow = 0; // stands for the desktop's screen saver
};

LayerState& layer();

// The next handle after `last` that is neither 0 nor in use as a key of `used`; `last` becomes it.
template <typename Handle, typename Table> Handle next_free_handle(Handle& last, const Table& used)
{
    do {
        last = static_cast<Handle>(last + 1);
    } while (last == 0 || used.contains(last));
    return last;
}

// The live record of a window, or null when the handle names none.
Window* window_record(HWND window);
bool is_descendant(HWND window, HWND ancestor);
std::string upper_case(std::string_view text);

} // namespace core
