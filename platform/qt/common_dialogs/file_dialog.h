// The Open dialog on Qt: Qt's own (not the desktop's) file dialog, so that the layer's filter
// rules decide what it lists. Shown application-modal without blocking; every name the user
// gives is judged by the core, which also ends the dialog's loop.
#pragma once

#include "platform/qt/base/open_dialogs.h"

#include "platform/core/common_dialogs/file_dialog_service.h"

#include <QFileDialog>

#include <functional>

namespace qt {

class FileFilterProxy;

class LayerOpenDialog final : public QFileDialog {
public:
    LayerOpenDialog(const core::OpenFileRequest& request, QWidget* parent);

    void accept() override;
    void reject() override;

private:
    void filter_chosen(const QString& name_filter);
    void warn(const std::string& text);

    int m_id;
    std::vector<core::FileFilter> m_filters;
    FileFilterProxy* m_proxy;
};

class QtFileDialogs final : public core::FileDialogService {
public:
    // native_window_of gives the native window of a layer window, or null.
    explicit QtFileDialogs(std::function<QWidget*(HWND)> native_window_of);
    ~QtFileDialogs() override;
    QtFileDialogs(const QtFileDialogs&) = delete;
    QtFileDialogs& operator=(const QtFileDialogs&) = delete;

    DWORD show_open(const core::OpenFileRequest& request) override;
    void close_open(int id) override;

private:
    std::function<QWidget*(HWND)> m_native_window_of;
    OpenDialogs m_open;
};

} // namespace qt
