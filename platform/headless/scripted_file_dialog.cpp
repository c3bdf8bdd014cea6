/*
 * Records each Open dialog with the virtual time it was shown and passes the script's answers to
 * the core. An answer goes to the newest open dialog, and the core's verdict decides whether that
 * dialog closes. Closed dialogs stay in the list for reading back.
 */
#include "platform/headless/scripted_file_dialog.h"

#include <stdexcept>

namespace headless {

ScriptedFileDialog::ScriptedFileDialog(const std::int64_t& now_ms)
    : m_now_ms(now_ms)
{
}

DWORD ScriptedFileDialog::show_open(const core::OpenFileRequest& request)
{
    // The error is used up by one call, and the dialog that failed is not recorded.
    if (DWORD error = m_next_error) {
        m_next_error = 0;
        return error;
    }
    m_dialogs.push_back({ request, m_now_ms, true, {}, {} });
    return 0;
}

void ScriptedFileDialog::close_open(int id)
{
    for (ShownOpenDialog& dialog : m_dialogs) {
        if (dialog.request.id == id)
            dialog.open = false;
    }
}

std::optional<std::size_t> ScriptedFileDialog::newest_open() const
{
    // The index is lowered after the test, so three dialogs are visited as 2, 1, 0 and an empty
    // list skips the loop.
    for (std::size_t index = m_dialogs.size(); index-- > 0;) {
        if (m_dialogs[index].open)
            return index;
    }
    return std::nullopt;
}

std::optional<std::int64_t> ScriptedFileDialog::newest_shown_at() const
{
    std::optional<std::size_t> newest = newest_open();
    return newest ? std::optional(m_dialogs[*newest].shown_at_ms) : std::nullopt;
}

void ScriptedFileDialog::answer(const std::string& path)
{
    std::optional<std::size_t> newest = newest_open();
    if (!newest)
        throw std::logic_error("no Open dialog is open to answer");
    ShownOpenDialog* dialog = &m_dialogs[*newest];
    if (path.empty()) {
        core::open_dialog_cancelled(dialog->request.id);
        dialog->open = false;
        return;
    }
    core::NameDecision decision = core::open_dialog_name_given(dialog->request.id, path);
    // Only a chosen name closes the dialog. After a warning or an opened folder it stays open, so
    // the next answer can go to it again.
    switch (decision.verdict) {
    case core::NameDecision::Verdict::Chosen:
        dialog->open = false;
        break;
    case core::NameDecision::Verdict::Warn:
        dialog->warnings.push_back(decision.warning);
        break;
    case core::NameDecision::Verdict::OpenFolder:
        dialog->folders_opened.push_back(decision.path);
        break;
    }
}

} // namespace headless
