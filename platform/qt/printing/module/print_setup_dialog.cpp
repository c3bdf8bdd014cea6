#include "platform/qt/printing/module/print_setup_dialog.h"

#include "platform/qt/base/layer_text.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qt {

namespace {

    bool is_pdf_printer(const core::Printer& printer) { return printer.driver == "PDF"; }

    QString list_text(const core::Printer& printer)
    {
        QString text = layer_text(printer.device);
        if (printer.is_default)
            text += QObject::tr(" (default printer)");
        return text;
    }

} // namespace

PrintSetupDialog::PrintSetupDialog(
    const core::PrintSetupRequest& request, Answered answered, QWidget* parent)
    : QDialog(parent)
    , m_id(request.id)
    , m_answered(std::move(answered))
    , m_printers(request.printers)
    , m_list(new QListWidget(this))
    , m_file(new QLineEdit(this))
    , m_browse(new QPushButton(tr("&Browse..."), this))
    , m_file_problem(new QLabel(this))
{
    setWindowTitle(tr("Print Setup"));
    setWindowModality(Qt::ApplicationModal);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    auto* printer_label = new QLabel(tr("&Printer:"), this);
    printer_label->setBuddy(m_list);
    // A list takes no name from its label by itself; a screen reader names it by this one, and
    // the file field alike, without the label's colon.
    m_list->setAccessibleName(tr("Printer"));
    m_file->setAccessibleName(tr("PDF file"));
    m_file_problem->setWordWrap(true);
    m_file_problem->hide();
    auto* file_label = new QLabel(tr("PDF &file:"), this);
    file_label->setBuddy(m_file);

    auto* file_row = new QGridLayout;
    file_row->addWidget(file_label, 0, 0);
    file_row->addWidget(m_file, 0, 1);
    file_row->addWidget(m_browse, 0, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printer_label);
    layout->addWidget(m_list);
    layout->addLayout(file_row);
    layout->addWidget(m_file_problem);
    layout->addWidget(buttons);

    int selected = 0;
    for (std::size_t index = 0; index < m_printers.size(); ++index) {
        const core::Printer& printer = m_printers[index];
        m_list->addItem(list_text(printer));
        if (printer.is_default)
            selected = static_cast<int>(index);
        if (is_pdf_printer(printer))
            m_file->setText(QString::fromStdString(printer.port));
    }
    connect(m_list, &QListWidget::currentRowChanged, this, &PrintSetupDialog::printer_selected);
    connect(m_file, &QLineEdit::textChanged, this, [this] {
        show_file_problem({});
        printer_selected(m_list->currentRow());
    });
    connect(m_browse, &QPushButton::clicked, this, &PrintSetupDialog::browse);
    connect(buttons, &QDialogButtonBox::accepted, this, &PrintSetupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PrintSetupDialog::reject);
    if (m_printers.empty())
        printer_selected(-1);
    else
        m_list->setCurrentRow(selected);
    resize(420, 300);
}

// The file fields belong to the PDF printer; OK needs a printer, and the PDF printer a file.
void PrintSetupDialog::printer_selected(int row)
{
    const bool pdf = row >= 0 && is_pdf_printer(m_printers[static_cast<std::size_t>(row)]);
    m_file->setEnabled(pdf);
    m_browse->setEnabled(pdf);
    m_ok->setEnabled(row >= 0 && (!pdf || !m_file->text().trimmed().isEmpty()));
}

// Not QFileDialog::getSaveFileName: its nested event loop would hold up the program's timers.
void PrintSetupDialog::browse()
{
    auto* files = new QFileDialog(
        this, tr("PDF file"), QFileInfo(m_file->text()).absolutePath(), tr("PDF files (*.pdf)"));
    files->setOption(QFileDialog::DontUseNativeDialog);
    // Printing replaces the file; asking here would need a nested event loop.
    files->setOption(QFileDialog::DontConfirmOverwrite);
    files->setAcceptMode(QFileDialog::AcceptSave);
    files->setDefaultSuffix("pdf");
    files->selectFile(m_file->text());
    files->setAttribute(Qt::WA_DeleteOnClose);
    connect(files, &QFileDialog::fileSelected, m_file, &QLineEdit::setText);
    files->open();
}

// Said below the file field and given to it as its description, so that a screen reader that
// comes back to the field hears it; empty: nothing to say.
void PrintSetupDialog::show_file_problem(const QString& problem)
{
    m_file_problem->setText(problem);
    m_file_problem->setVisible(!problem.isEmpty());
    m_file->setAccessibleDescription(problem);
}

// A PDF file goes into a folder that is there: printing would fail later, far from this choice.
void PrintSetupDialog::accept()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    core::Printer chosen = m_printers[static_cast<std::size_t>(row)];
    if (is_pdf_printer(chosen)) {
        const QString file = m_file->text().trimmed();
        if (file.isEmpty())
            return;
        const QFileInfo place(file);
        if (!QFileInfo(place.absolutePath()).isDir()) {
            show_file_problem(
                tr("The folder %1 does not exist. Choose a file in a folder that does.")
                    .arg(QDir::toNativeSeparators(place.absolutePath())));
            m_file->setFocus();
            return;
        }
        chosen.port = place.absoluteFilePath().toStdString();
    }
    m_answered(m_id, chosen);
    QDialog::accept();
}

void PrintSetupDialog::reject()
{
    m_answered(m_id, std::nullopt);
    QDialog::reject();
}

} // namespace qt
