/*
 * Passes Qt's close, move and resize events on to the layer. A close event is refused and, for an
 * enabled window, becomes a posted close request. Moves and resizes go through
 * report_top_level_geometry, which compares the widget with the layer's record.
 */
#include "platform/qt/widgets/layer_windows.h"

#include "platform/core/backend/native_input.h"
#include "platform/core/windows/registry.h"
#include "platform/qt/widgets/top_level_geometry.h"

#include <QCloseEvent>

namespace qt {

namespace {

    // A disabled window takes no input, the close button included.
    void ask_to_close(HWND handle, QCloseEvent& event)
    {
        // Ignored before the lookup, so the widget stays open even when the handle has no record.
        event.ignore();
        const core::Window* record = core::find_window(handle);
        if (record && record->enabled)
            core::post_close(handle);
    }

} // namespace

LayerMainWindow::LayerMainWindow(HWND handle)
    : m_handle(handle)
{
    setCentralWidget(new QWidget(this));
}

void LayerMainWindow::closeEvent(QCloseEvent* event) { ask_to_close(m_handle, *event); }

void LayerMainWindow::moveEvent(QMoveEvent*) { report_top_level_geometry(m_handle, *this); }

void LayerMainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    report_top_level_geometry(m_handle, *this);
}

LayerDialog::LayerDialog(HWND handle, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_handle(handle)
{
}

void LayerDialog::closeEvent(QCloseEvent* event) { ask_to_close(m_handle, *event); }

void LayerDialog::moveEvent(QMoveEvent*)
{
    // A panel inside a parent has a position relative to that parent.
    if (isWindow())
        report_top_level_geometry(m_handle, *this);
}

} // namespace qt
