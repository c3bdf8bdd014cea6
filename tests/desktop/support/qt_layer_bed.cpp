/*
 * Builds the layer on a Qt back end inside the test process and runs it without a main loop. The
 * constructor sets style and font, installs back end and resources and then creates the main
 * window; open() adds dialogs to m_dialogs, and settle() offers them the queued messages before
 * the normal dispatch. widget() leads from a layer window to the Qt widget tagged with it. The
 * destructor takes the layer down before the back end it runs on.
 */
#include "tests/desktop/support/qt_layer_bed.h"

#include "tests/desktop/support/child_process.h"
#include "tests/desktop/support/test_application.h"

#include "app/main_window_size.h"
#include "platform/core/backend/backend.h"
#include "platform/core/windows/registry.h"
#include "platform/core/windows/resource_registry.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/widgets/widget_tag.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace desktop {

namespace {

    constexpr const char* kMainClass = "QtLayerBedMain";

    LRESULT main_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        return DefWindowProc(window, message, wParam, lParam);
    }

} // namespace

// The bed owns the back end here; the layer is handed a plain pointer to it, so this object has to
// outlive the layer's use of it.
struct QtLayerBed::Saved {
    QFont font;
    std::unique_ptr<qt::QtBackend> backend;
};

QtLayerBed::QtLayerBed(const QString& style, double point_size, const ModuleResourceSet* resources)
    : m_saved(std::make_unique<Saved>())
{
    // Must come first: fonts and styles need the application, and this call also records the
    // initial style name before setStyle() below changes the style.
    test_application();
    m_saved->font = QApplication::font();
    QStyle* base = QStyleFactory::create(style);
    if (!base)
        throw std::runtime_error("no widget style " + style.toStdString());
    // The application takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(base);
    if (point_size > 0) {
        QFont font = QApplication::font();
        font.setPointSizeF(point_size);
        QApplication::setFont(font);
    }
    m_saved->backend = std::make_unique<qt::QtBackend>();
    core::install_backend(m_saved->backend.get());
    core::install_resources(resources ? *resources : ModuleResources());

    // The program's menu bar and size, so that a panel has the room it has in the program.
    WNDCLASS main_class {};
    main_class.lpfnWndProc = main_proc;
    main_class.lpszMenuName = "KORVALEN";
    main_class.lpszClassName = kMainClass;
    RegisterClass(&main_class);
    // A horizontal dialog unit is a quarter of the low word, a vertical one an eighth of the high
    // word. With base units of 8 by 16, 100 units across give 100 * 8 / 4 = 200 pixels.
    // Multiplying first keeps the division from losing the fraction early.
    const DWORD units = GetDialogBaseUnits();
    m_main = CreateWindow(kMainClass, "Korvalen 1", WS_OVERLAPPEDWINDOW, 40, 40,
        kMainWidth * LOWORD(units) / 4, kMainHeight * HIWORD(units) / 8, 0, 0, 1, nullptr);
    ShowWindow(m_main, SW_SHOWNORMAL);
    settle();
}

QtLayerBed::~QtLayerBed()
{
    // The layer is reset while its back end still exists, then the pointer is withdrawn, and the
    // object goes last; another order would leave the layer with a dangling pointer.
    core::reset_layer();
    core::install_backend(nullptr);
    m_saved->backend.reset();
    QApplication::setFont(m_saved->font);
}

HWND QtLayerBed::open(const char* template_name, DLGPROC proc)
{
    const HWND dialog = CreateDialog(1, template_name, m_main, proc);
    if (!dialog)
        throw std::runtime_error(std::string("cannot open ") + template_name);
    ShowWindow(dialog, SW_SHOWNORMAL);
    m_dialogs.push_back(dialog);
    settle();
    return dialog;
}

QWidget* QtLayerBed::widget(HWND window) const
{
    if (!window)
        return nullptr;
    for (QWidget* candidate : QApplication::allWidgets()) {
        if (qt::tagged_window(candidate) == window)
            return candidate;
    }
    return nullptr;
}

void QtLayerBed::settle()
{
    // Handling Qt's events can post layer messages and the reverse, so rounds go on until one
    // finds the layer's queue empty. The limit of 100 keeps windows that post without end from
    // hanging the test.
    for (int round = 0; round < 100; ++round) {
        QApplication::processEvents();
        bool any = false;
        MSG msg {};
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            any = true;
            bool taken = false;
            // Once a dialog has taken the message, the short circuit spares the others. Handles
            // stay in m_dialogs after their dialog is destroyed, hence IsWindow().
            for (HWND dialog : m_dialogs)
                taken = taken || (IsWindow(dialog) && IsDialogMessage(dialog, &msg));
            if (!taken) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
        if (!any)
            return;
    }
}

bool QtLayerBed::main_window_active()
{
    QWidget* main = widget(m_main);
    QElapsedTimer waited;
    waited.start();
    // A window manager may refuse a program's own request for the focus (openbox does when
    // another window had the user's keys last); it grants the one a pager makes, as xdotool does.
    // A busy machine may need several asks, so the pager's is made again every second.
    qint64 asked_as_pager_at = -1;
    while (main && !main->isActiveWindow() && waited.elapsed() < 15000) {
        main->activateWindow();
        // Counting from -1, the second condition first holds at 1000 ms, as 1000 + 1 > 1000; later
        // requests count from the end of the previous command.
        if (waited.elapsed() > 500 && waited.elapsed() - asked_as_pager_at > 1000) {
            run_command({ "xdotool", "windowactivate", std::to_string(main->winId()) });
            asked_as_pager_at = waited.elapsed();
        }
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    settle();
    return main && main->isActiveWindow();
}

} // namespace desktop
