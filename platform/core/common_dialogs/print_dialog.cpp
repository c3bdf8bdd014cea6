// PrintDlg with PD_PRINTSETUP: the back end shows Print Setup without blocking and the layer runs
// the modal loop, so the program's timers keep running while it is open. The default printer is
// the one that the [windows] device value of WIN.INI names.
#include "platform/api/print_dialog.h"
#include "platform/api/global_memory.h"
#include "platform/api/profile.h"
#include "platform/api/window.h"
#include "platform/core/kernel/utf8_text.h"
#include "platform/core/printing/device_value.h"
#include "platform/core/printing/print_service.h"
#include "platform/core/windows/layer_state.h"
#include "platform/core/windows/message_queue.h"
#include "platform/core/windows/modal_owner.h"

#include <algorithm>
#include <cstring>
#include <map>

using namespace core;

namespace {

constexpr int kDeviceValueSize = 512;

std::optional<Printer> printer_in_win_ini()
{
    char value[kDeviceValueSize] = {};
    if (GetProfileString("windows", "device", "", value, sizeof value) == 0)
        return std::nullopt;
    return parse_device_value(value);
}

bool same_printer(const Printer& a, const Printer& b)
{
    return a.device == b.device && a.driver == b.driver;
}

// The listed printer that WIN.INI names is the default one, with the port that WIN.INI gives
// it (the PDF printer's file, for one).
std::vector<Printer> marked_printers(
    std::vector<Printer> printers, const std::optional<Printer>& current)
{
    for (Printer& printer : printers) {
        printer.is_default = current && same_printer(printer, *current);
        if (printer.is_default)
            printer.port = current->port;
    }
    return printers;
}

HGLOBAL block_of(const void* bytes, std::size_t size)
{
    const HGLOBAL block = GlobalAlloc(GHND, static_cast<DWORD>(size));
    if (void* memory = GlobalLock(block)) {
        std::memcpy(memory, bytes, size);
        GlobalUnlock(block);
    }
    return block;
}

// The header, then the driver, device and port names, each ended by a zero byte.
HGLOBAL dev_names_of(const Printer& printer, bool is_default)
{
    std::string strings;
    DEVNAMES header {};
    header.wDriverOffset = static_cast<WORD>(sizeof header + strings.size());
    strings += printer.driver + '\0';
    header.wDeviceOffset = static_cast<WORD>(sizeof header + strings.size());
    strings += printer.device + '\0';
    header.wOutputOffset = static_cast<WORD>(sizeof header + strings.size());
    strings += printer.port + '\0';
    header.wDefault = is_default ? DN_DEFAULTPRN : 0;
    if (sizeof header + strings.size() > 0xFFFF)
        return 0;
    std::string block(reinterpret_cast<const char*>(&header), sizeof header);
    block += strings;
    return block_of(block.data(), block.size());
}

HGLOBAL dev_mode_of(const Printer& printer)
{
    DEVMODE mode {};
    const std::size_t kept = utf8::whole_character_prefix(printer.device, CCHDEVICENAME - 1);
    std::memcpy(mode.dmDeviceName, printer.device.data(), kept);
    mode.dmSize = sizeof mode;
    return block_of(&mode, sizeof mode);
}

void replace_block(HGLOBAL& handle, HGLOBAL block)
{
    if (handle)
        GlobalFree(handle);
    handle = block;
}

// Takes the dialog down however its loop is left, an exception from the test bed included.
class SetupGuard {
public:
    SetupGuard(PrintService& service, int id)
        : m_service(service)
        , m_id(id)
    {
    }
    ~SetupGuard()
    {
        m_service.close_print_setup(m_id);
        layer().setupDialogs.erase(m_id);
    }
    SetupGuard(const SetupGuard&) = delete;
    SetupGuard& operator=(const SetupGuard&) = delete;

private:
    PrintService& m_service;
    int m_id;
};

} // namespace

BOOL PrintDlg(PRINTDLG* pd)
{
    if (!pd || pd->lStructSize != sizeof(PRINTDLG) || !(pd->Flags & PD_PRINTSETUP))
        return FALSE;
    PrintService* service = print_service();
    if (!service)
        return FALSE;

    const std::optional<Printer> current = printer_in_win_ini();
    PrintSetupRequest request;
    request.id = ++layer().lastSetupDialogId;
    request.owner = IsWindow(pd->hwndOwner) ? pd->hwndOwner : 0;
    request.printers = marked_printers(service->printers(), current);
    layer().setupDialogs[request.id] = {};
    SetupGuard guard(*service, request.id);
    service->show_print_setup(request);

    const int id = request.id;
    {
        ModalOwner modal(request.owner);
        run_modal_loop(0, [id] { return layer().setupDialogs.at(id).answered; });
    }

    const std::optional<Printer> choice = layer().setupDialogs.at(id).choice;
    if (!choice)
        return FALSE;
    const bool is_default
        = current && same_printer(*choice, *current) && choice->port == current->port;
    const HGLOBAL names = dev_names_of(*choice, is_default);
    const HGLOBAL mode = dev_mode_of(*choice);
    if (!names || !mode) {
        GlobalFree(names);
        GlobalFree(mode);
        return FALSE;
    }
    replace_block(pd->hDevNames, names);
    replace_block(pd->hDevMode, mode);
    return TRUE;
}

namespace core {

void print_setup_answered(int id, std::optional<Printer> choice)
{
    auto found = layer().setupDialogs.find(id);
    if (found == layer().setupDialogs.end() || found->second.answered)
        return;
    found->second.answered = true;
    found->second.choice = std::move(choice);
    // The empty message wakes the dialog's loop, which then sees the answer.
    PostMessage(0, WM_NULL, 0, 0);
}

} // namespace core
