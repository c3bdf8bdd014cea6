// What the layer needs of a back end to show the Open dialog. GetOpenFileName validates the
// record and runs the modal loop; the back end shows the dialog without blocking and reports
// what the user did with the calls at the end of this file.
#pragma once

#include "platform/api/types.h"
#include "platform/core/common_dialogs/file_filters.h"

#include <cstddef>
#include <string>
#include <vector>

namespace core {

struct OpenFileRequest {
    int id = 0; // the core's number for this dialog, given back with every report
    HWND owner = 0;
    std::string title;
    std::vector<FileFilter> filters;
    std::size_t filter_index = 0; // of the filter shown first, from 0
    std::string directory; // the folder the dialog opens in
    std::string file_name; // the name filled in at first, often empty
    std::string default_extension; // without the dot; empty for none
    DWORD flags = 0; // the OFN_ flags as the caller gave them
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;

    // Shows the dialog, application-modal, without blocking. Returns 0, or the extended error
    // code when it cannot be shown (CDERR_DIALOGFAILURE).
    virtual DWORD show_open(const OpenFileRequest& request) = 0;
    // The dialog's loop has ended (answered, cancelled or the program is quitting): take the
    // dialog down if it is still there.
    virtual void close_open(int id) = 0;
};

// The core's answer to a name the user gave (typed or picked) in the dialog.
struct NameDecision {
    enum class Verdict {
        Chosen, // the dialog's work is done: hide it
        Warn, // show the warning over the dialog, which stays open
        OpenFolder, // the name is a folder: show its files
    };
    Verdict verdict = Verdict::Chosen;
    std::string path; // Chosen: the file; OpenFolder: the folder
    std::string warning;
};

// The user gave a name, as a path (relative names are taken from the current directory).
// Records the choice when the verdict is Chosen; no program code runs.
NameDecision open_dialog_name_given(int id, const std::string& path);
// The user cancelled or closed the dialog.
void open_dialog_cancelled(int id);

} // namespace core
