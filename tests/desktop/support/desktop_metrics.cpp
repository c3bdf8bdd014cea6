/*
 * Measures the dialog base units and the menu bar's height in the test's own process, with a menu
 * bar built in a window that is never shown. The application and its style have to be in place
 * before the widgets are made, so probe_application comes first.
 */
#include "tests/desktop/support/desktop_metrics.h"

#include "tests/desktop/support/test_application.h"

#include "platform/qt/widgets/dialog_font.h"
#include "platform/qt/widgets/layer_style.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

namespace desktop {

namespace {

    void probe_application()
    {
        test_application();
        static bool styled = false;
        // The style belongs to the whole application, which takes ownership of it, so one is
        // installed on the first measurement and kept for later ones.
        if (!styled) {
            QApplication::setStyle(new qt::LayerStyle);
            styled = true;
        }
    }

} // namespace

DesktopMetrics desktop_metrics(int window_width_px)
{
    probe_application();
    // The same bar as the program's: File on the left, Help at the right end.
    QMainWindow window;
    QMenuBar* bar = window.menuBar();
    bar->setNativeMenuBar(false);
    bar->addMenu(QStringLiteral("&File"));
    auto* right = new QMenuBar(bar);
    right->setNativeMenuBar(false);
    right->addMenu(QStringLiteral("&Help"));
    bar->setCornerWidget(right, Qt::TopRightCorner);
    window.resize(window_width_px, 200);
    return { qt::base_unit_x(qt::dialog_font()), qt::base_unit_y(qt::dialog_font()),
        qt::base_unit_x(qt::system_font()), qt::base_unit_y(qt::system_font()),
        bar->heightForWidth(window_width_px) };
}

} // namespace desktop
