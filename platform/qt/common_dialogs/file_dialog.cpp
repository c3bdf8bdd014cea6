/*
 * Runs Qt's own file dialog without blocking and leaves the verdict on a name to the core.
 * show_open() returns once the dialog is on screen. Later accept() hands the name to the core and,
 * by its verdict, ends the dialog, warns above it or moves it to another folder, while reject()
 * reports a cancel. Ending the dialog merely hides it, so it stays in the table of open dialogs
 * until close_open() deletes it.
 */
#include "platform/qt/common_dialogs/file_dialog.h"

#include "platform/qt/base/layer_text.h"
#include "platform/qt/base/owner_window.h"
#include "platform/qt/common_dialogs/file_filter_proxy.h"

#include <QMessageBox>

namespace qt {

namespace {

    // Qt's own pattern matching is bypassed ("*"): the proxy decides what is listed, and only
    // the description shows in the filter box.
    QString name_filter(const core::FileFilter& filter)
    {
        return layer_text(filter.description) + " (*)";
    }

} // namespace

LayerOpenDialog::LayerOpenDialog(const core::OpenFileRequest& request, QWidget* parent)
    : QFileDialog(parent)
    , m_id(request.id)
    , m_filters(request.filters)
    , m_proxy(new FileFilterProxy(this))
{
    // The proxy model works in Qt's own dialog; a native one would ignore it.
    setOption(QFileDialog::DontUseNativeDialog);
    // An Open dialog changes no files; it would ask its questions in nested event loops.
    setOption(QFileDialog::ReadOnly);
    setOption(QFileDialog::HideNameFilterDetails);
    // Lets a name that doesn't exist reach accept(), so that the core can judge it; ExistingFile
    // would have Qt turn it down first.
    setFileMode(QFileDialog::AnyFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setWindowTitle(layer_text(request.title));
    setWindowModality(Qt::ApplicationModal);
    setProxyModel(m_proxy);
    if (!m_filters.empty()) {
        QStringList names;
        for (const core::FileFilter& filter : m_filters)
            names << name_filter(filter);
        setNameFilters(names);
        // filter_index counts from zero and must lie within the filters: with three of them, 0 to
        // 2.
        selectNameFilter(names.at(static_cast<qsizetype>(request.filter_index)));
        m_proxy->set_filter(m_filters.at(request.filter_index));
        connect(this, &QFileDialog::filterSelected, this, &LayerOpenDialog::filter_chosen);
    }
    // The directory comes before the name, since selectFile() looks up a relative name in the
    // current directory.
    setDirectory(QString::fromStdString(request.directory));
    if (!request.file_name.empty())
        selectFile(QString::fromStdString(request.file_name));
}

void LayerOpenDialog::filter_chosen(const QString& name_filter)
{
    const qsizetype index = nameFilters().indexOf(name_filter);
    if (index >= 0)
        m_proxy->set_filter(m_filters.at(static_cast<std::size_t>(index)));
}

void LayerOpenDialog::accept()
{
    const QStringList files = selectedFiles();
    // With no name there is nothing to judge, and the dialog stays open.
    if (files.isEmpty())
        return;
    const core::NameDecision decision
        = core::open_dialog_name_given(m_id, files.first().toStdString());
    switch (decision.verdict) {
    case core::NameDecision::Verdict::Chosen:
        // The layer has decided; QFileDialog::accept() would question the name once more.
        QDialog::accept(); // NOLINT(bugprone-parent-virtual-call)
        break;
    case core::NameDecision::Verdict::Warn:
        warn(decision.warning);
        break;
    case core::NameDecision::Verdict::OpenFolder:
        setDirectory(QString::fromStdString(decision.path));
        // Empties the name field, so that the folder's name isn't taken as the next answer.
        selectFile(QString());
        break;
    }
}

void LayerOpenDialog::reject()
{
    core::open_dialog_cancelled(m_id);
    QFileDialog::reject();
}

// Not QMessageBox::warning: its nested event loop would hold up the program's timers.
void LayerOpenDialog::warn(const std::string& text)
{
    // The box belongs to the dialog and goes with it; if it is answered first, WA_DeleteOnClose
    // frees it.
    auto* box = new QMessageBox(
        QMessageBox::Warning, windowTitle(), layer_text(text), QMessageBox::Ok, this);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

QtFileDialogs::QtFileDialogs(std::function<QWidget*(HWND)> native_window_of)
    : m_native_window_of(std::move(native_window_of))
{
}

QtFileDialogs::~QtFileDialogs() = default;

DWORD QtFileDialogs::show_open(const core::OpenFileRequest& request)
{
    QWidget* owner_window = m_native_window_of(request.owner);
    auto* dialog = new LayerOpenDialog(request, parent_for_dialog(owner_window));
    // The owner's window is kept even where it was unfit as a parent, so that it can get the
    // keyboard back if it is visible by then.
    m_open.show(request.id, dialog, owner_window);
    return 0;
}

void QtFileDialogs::close_open(int id) { m_open.close(id); }

} // namespace qt
