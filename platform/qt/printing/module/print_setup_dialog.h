// Print Setup on Qt: the printers in a list, the default one marked, and for the PDF printer the
// file it writes, typed or chosen, in a folder that exists. Shown application-modal without
// blocking; OK and Cancel only report to the core, which ends the dialog's loop and takes the
// dialog down.
#pragma once

#include "platform/core/printing/print_service.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qt {

class PrintSetupDialog final : public QDialog {
public:
    using Answered = std::function<void(int id, std::optional<core::Printer> choice)>;
    // answered reports OK (with the printer) and Cancel (with none) to the core.
    PrintSetupDialog(const core::PrintSetupRequest& request, Answered answered, QWidget* parent);

    void accept() override;
    void reject() override;

private:
    void printer_selected(int row);
    void browse();
    void show_file_problem(const QString& problem);

    int m_id;
    Answered m_answered;
    std::vector<core::Printer> m_printers;
    QListWidget* m_list;
    QLineEdit* m_file;
    QPushButton* m_browse;
    QPushButton* m_ok;
    QLabel* m_file_problem;
};

} // namespace qt
