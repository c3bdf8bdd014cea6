// GetOpenFileName: checks the record, has the back end show the dialog and runs the modal loop
// until the user chooses a file or cancels, so the program's timers keep running meanwhile.
#include "platform/api/commdlg.h"
#include "platform/api/window.h"
#include "platform/core/backend/backend.h"
#include "platform/core/common_dialogs/file_dialog_service.h"
#include "platform/core/common_dialogs/open_file_name.h"
#include "platform/core/kernel/utf8_text.h"
#include "platform/core/windows/layer_state.h"
#include "platform/core/windows/message_queue.h"
#include "platform/core/windows/modal_owner.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

using namespace core;

namespace {

namespace fs = std::filesystem;

BOOL fail(DWORD error)
{
    layer().openDialogError = error;
    return FALSE;
}

bool is_folder(const fs::path& path)
{
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

// The buffer's text up to its zero byte, never read past nMaxFile.
std::string initial_text(const OPENFILENAME& ofn)
{
    return std::string(ofn.lpstrFile, strnlen(ofn.lpstrFile, ofn.nMaxFile));
}

// The initial name's folder, when it has one that exists; else the initial folder the caller
// gave; else the current directory.
void choose_start(const OPENFILENAME& ofn, OpenFileRequest& request)
{
    const fs::path initial = initial_text(ofn);
    request.file_name = initial.filename().string();
    if (initial.has_parent_path() && is_folder(initial.parent_path())) {
        request.directory = initial.parent_path().string();
    } else if (ofn.lpstrInitialDir && is_folder(ofn.lpstrInitialDir)) {
        request.directory = ofn.lpstrInitialDir;
    } else {
        std::error_code error;
        request.directory = fs::current_path(error).string();
    }
}

std::string default_extension(LPCSTR extension)
{
    if (!extension)
        return {};
    return extension[0] == '.' ? extension + 1 : extension;
}

OpenFileRequest request_of(const OPENFILENAME& ofn)
{
    OpenFileRequest request;
    request.owner = IsWindow(ofn.hwndOwner) ? ofn.hwndOwner : 0;
    request.title = ofn.lpstrTitle ? ofn.lpstrTitle : "Open";
    request.filters = parse_filter_list(ofn.lpstrFilter);
    if (ofn.nFilterIndex >= 1 && ofn.nFilterIndex <= request.filters.size())
        request.filter_index = ofn.nFilterIndex - 1;
    choose_start(ofn, request);
    request.default_extension = default_extension(ofn.lpstrDefExt);
    request.flags = ofn.Flags;
    return request;
}

// The offsets tell where the file name and its extension (after the dot; the end of the text
// when there is none) start in the path.
// A path too long for the buffer is left in it cut at a whole character, so that the caller can
// name the file it could not take.
bool copy_choice(const std::string& path, OPENFILENAME& ofn)
{
    if (path.size() + 1 > ofn.nMaxFile) {
        const std::size_t kept = utf8::whole_character_prefix(path, ofn.nMaxFile - 1);
        std::memcpy(ofn.lpstrFile, path.data(), kept);
        ofn.lpstrFile[kept] = '\0';
        return false;
    }
    std::memcpy(ofn.lpstrFile, path.c_str(), path.size() + 1);
    const fs::path chosen = path;
    const std::string name = chosen.filename().string();
    const std::size_t name_offset = path.size() - name.size();
    const std::string extension = chosen.extension().string();
    ofn.nFileOffset = static_cast<UINT>(name_offset);
    ofn.nFileExtension
        = static_cast<UINT>(extension.empty() ? path.size() : path.size() - extension.size() + 1);
    if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > 0) {
        const std::size_t length = utf8::whole_character_prefix(name, ofn.nMaxFileTitle - 1);
        std::memcpy(ofn.lpstrFileTitle, name.data(), length);
        ofn.lpstrFileTitle[length] = '\0';
    }
    return true;
}

// Takes the dialog down however its loop is left, an exception from the test bed included.
class DialogGuard {
public:
    DialogGuard(FileDialogService& service, int id)
        : m_service(service)
        , m_id(id)
    {
    }
    ~DialogGuard()
    {
        m_service.close_open(m_id);
        layer().openDialogs.erase(m_id);
    }
    DialogGuard(const DialogGuard&) = delete;
    DialogGuard& operator=(const DialogGuard&) = delete;

private:
    FileDialogService& m_service;
    int m_id;
};

void answer(int id, std::optional<std::string> chosen)
{
    auto found = layer().openDialogs.find(id);
    if (found == layer().openDialogs.end() || found->second.answered)
        return;
    found->second.answered = true;
    found->second.chosen = std::move(chosen);
    // The empty message wakes the dialog's loop, which then sees the answer.
    PostMessage(0, WM_NULL, 0, 0);
}

} // namespace

BOOL GetOpenFileName(OPENFILENAME* ofn)
{
    layer().openDialogError = 0;
    if (!ofn)
        return fail(CDERR_INITIALIZATION);
    if (ofn->lStructSize != sizeof(OPENFILENAME))
        return fail(CDERR_STRUCTSIZE);
    if (!ofn->lpstrFile || ofn->nMaxFile == 0)
        return fail(CDERR_INITIALIZATION);
    FileDialogService* service = has_backend() ? backend().file_dialogs() : nullptr;
    if (!service)
        return fail(CDERR_DIALOGFAILURE);

    const int id = ++layer().lastOpenDialogId;
    OpenDialogRecord& dialog = layer().openDialogs[id];
    dialog.request = request_of(*ofn);
    dialog.request.id = id;
    DialogGuard guard(*service, id);
    const HWND owner = dialog.request.owner;
    if (DWORD error = service->show_open(dialog.request))
        return fail(error);

    {
        ModalOwner modal(owner);
        run_modal_loop(0, [id] { return layer().openDialogs.at(id).answered; });
    }

    const std::optional<std::string>& chosen = layer().openDialogs.at(id).chosen;
    if (!chosen)
        return FALSE;
    if (!copy_choice(*chosen, *ofn))
        return fail(FNERR_BUFFERTOOSMALL);
    return TRUE;
}

DWORD CommDlgExtendedError() { return layer().openDialogError; }

namespace core {

NameDecision open_dialog_name_given(int id, const std::string& path)
{
    auto found = layer().openDialogs.find(id);
    if (found == layer().openDialogs.end() || found->second.answered)
        return {};
    const OpenFileRequest& request = found->second.request;
    NameDecision decision = judge_open_name(path, request.default_extension, request.flags);
    if (decision.verdict == NameDecision::Verdict::Chosen)
        answer(id, decision.path);
    return decision;
}

void open_dialog_cancelled(int id) { answer(id, std::nullopt); }

} // namespace core
