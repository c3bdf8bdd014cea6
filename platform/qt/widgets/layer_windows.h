// Native windows for the layer's top-level windows and dialogs. Closing one asks the layer
// (WM_CLOSE) and leaves the window open; the program decides.
#pragma once

#include "platform/api/types.h"

#include <QMainWindow>
#include <QWidget>

namespace qt {

// A window of a registered class: a menu bar above a client area that holds the child windows.
class LayerMainWindow final : public QMainWindow {
public:
    explicit LayerMainWindow(HWND handle);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    HWND m_handle;
};

// A dialog: a panel inside its parent's client area, or a window of its own above its owner.
class LayerDialog final : public QWidget {
public:
    LayerDialog(HWND handle, QWidget* parent, Qt::WindowFlags flags);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    HWND m_handle;
};

} // namespace qt
