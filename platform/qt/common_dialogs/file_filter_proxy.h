// The Open dialog's file list filter: the caller's patterns, matched without regard to letter
// case, and for a program filter every program file too. Folders always show.
#pragma once

#include "platform/core/common_dialogs/file_filters.h"

#include <QSortFilterProxyModel>

#include <optional>

namespace qt {

class FileFilterProxy final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // No filter lists every file.
    void set_filter(std::optional<core::FileFilter> filter);
    // The file system model sorts, folders first; the list keeps its order.
    void sort(int column, Qt::SortOrder order) override;

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
    std::optional<core::FileFilter> m_filter;
};

} // namespace qt
