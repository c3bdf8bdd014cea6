// The test bed's Open dialog: it shows nothing, records what it was asked, and takes the names
// that the script gives in the user's place.
#pragma once

#include "platform/core/common_dialogs/file_dialog_service.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace headless {

struct ShownOpenDialog {
    core::OpenFileRequest request;
    std::int64_t shown_at_ms = 0; // on the virtual monotonic clock
    bool open = true;
    std::vector<std::string> warnings; // shown over the dialog, which stayed open
    std::vector<std::string> folders_opened;
};

class ScriptedFileDialog final : public core::FileDialogService {
public:
    explicit ScriptedFileDialog(const std::int64_t& now_ms);

    DWORD show_open(const core::OpenFileRequest& request) override;
    void close_open(int id) override;

    // The next dialog cannot be shown and fails with this extended error code.
    void fail_next(DWORD error) { m_next_error = error; }
    // When the newest open dialog was shown; none while no dialog is open.
    std::optional<std::int64_t> newest_shown_at() const;
    // The user gives a name in the newest open dialog (an empty one cancels it).
    void answer(const std::string& path);

    const std::vector<ShownOpenDialog>& dialogs() const { return m_dialogs; }

private:
    std::optional<std::size_t> newest_open() const;

    const std::int64_t& m_now_ms;
    std::vector<ShownOpenDialog> m_dialogs;
    DWORD m_next_error = 0;
};

} // namespace headless
