/*
 * Decides entry by entry what the list shows and leaves the sorting to the file system model
 * beneath.
 */
#include "platform/qt/common_dialogs/file_filter_proxy.h"

#include "platform/core/common_dialogs/program_file.h"

#include <QFileSystemModel>

namespace qt {

void FileFilterProxy::set_filter(std::optional<core::FileFilter> filter)
{
    m_filter = std::move(filter);
    // The proxy remembers which rows it let through, so a new filter takes effect only once this
    // makes it ask again.
    invalidateFilter();
}

void FileFilterProxy::sort(int column, Qt::SortOrder order)
{
    if (sourceModel())
        sourceModel()->sort(column, order);
}

bool FileFilterProxy::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (!files || !m_filter)
        return true;
    const QModelIndex index = files->index(source_row, 0, source_parent);
    if (files->isDir(index))
        return true;
    // The lambda only borrows the path, which must live until filter_lists returns.
    const std::string path = files->filePath(index).toStdString();
    return core::filter_lists(*m_filter, files->fileName(index).toStdString(),
        [&path] { return core::is_program_file(path); });
}

} // namespace qt
