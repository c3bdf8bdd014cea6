#include "platform/qt/qt_backend.h"

#include "platform/core/accessibility/accessibility.h"
#include "platform/core/kernel/program_ends.h"
#include "platform/core/windows/registry.h"
#include "platform/qt/accessibility/accessible_names.h"
#include "platform/qt/accessibility/accessible_spin_button.h"
#include "platform/qt/alerts/plain_notification.h"
#include "platform/qt/base/layer_text.h"
#include "platform/qt/services/screen_saver_desktop.h"
#include "platform/qt/services/window_activation.h"
#include "platform/qt/widgets/button_widgets.h"
#include "platform/qt/widgets/dialog_font.h"
#include "platform/qt/widgets/layer_style.h"
#include "platform/qt/widgets/layer_widgets.h"
#include "platform/qt/widgets/menu_item_text.h"
#include "platform/system/canberra_sound.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <ctime>

namespace qt {

QtBackend::QtBackend()
{
    QApplication::setStyle(new LayerStyle);
    m_base_unit_x = qt::base_unit_x(dialog_font());
    m_base_unit_y = qt::base_unit_y(dialog_font());
    m_system_base_unit_x = qt::base_unit_x(system_font());
    m_system_base_unit_y = qt::base_unit_y(system_font());
    QApplication::instance()->installEventFilter(&m_filter);
    QAccessible::installFactory(&accessible_button);
    QAccessible::installFactory(&accessible_spin_button);
    // A posted call is the thread-safe way to end processEvents' wait; the ends themselves are
    // posted to the layer's queue once the wait is over.
    core::set_program_end_wake([] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
    });
    // Right after the first native events, so the connections are open before the first tick
    // and do not hold back the main window.
    QTimer::singleShot(0, [] { desktop_screen_saver(); });
}

QtBackend::~QtBackend()
{
    core::set_program_end_wake({});
    QApplication::instance()->removeEventFilter(&m_filter);
    QAccessible::removeFactory(&accessible_button);
    QAccessible::removeFactory(&accessible_spin_button);
    set_cursor(core::CursorShape::Arrow);
    for (auto& [handle, widget] : m_widgets)
        delete widget.data();
}

std::int64_t QtBackend::monotonic_ms()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t QtBackend::wall_clock_ms()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void QtBackend::wait_for_input(std::int64_t deadline_ms)
{
    m_boxes.collect_answered();
    m_wait.wait(deadline_ms, monotonic_ms());
    core::post_program_ends();
}

int QtBackend::base_unit_x() { return m_base_unit_x; }

int QtBackend::base_unit_y() { return m_base_unit_y; }

int QtBackend::system_base_unit_x() { return m_system_base_unit_x; }

int QtBackend::system_base_unit_y() { return m_system_base_unit_y; }

core::FrameInsets QtBackend::frame_insets(const core::Window& window)
{
    // The window manager's frame is not part of a window's rectangle; the menu bar is.
    auto* main = qobject_cast<QMainWindow*>(widget_of(window.handle));
    QWidget* bar = main ? main->menuWidget() : nullptr;
    if (!bar)
        return {};
    int height = bar->heightForWidth(main->width());
    return { 0, height > 0 ? height : bar->sizeHint().height(), 0, 0 };
}

// The window manager draws the caption in a font of its own: the desktop's font in bold at the
// system font's size stands for it, and its icon and three buttons are about as wide as the
// caption bar is high.
int QtBackend::caption_width_px(const std::string& caption)
{
    if (caption.empty())
        return 0;
    QFont title = system_font();
    title.setBold(true);
    const QFontMetrics metrics(title);
    const int button_px = metrics.height() * 3 / 2;
    return metrics.horizontalAdvance(layer_text(caption)) + 4 * button_px;
}

void QtBackend::window_created(const core::Window& window)
{
    QWidget* parent = nullptr;
    if (window.isChild()) {
        QWidget* parent_widget = widget_of(window.parent);
        if (!parent_widget)
            return;
        parent = client_area(*parent_widget);
        // A group box holds the controls it frames, in the accessibility tree too.
        if (QWidget* frame = widget_of(core::framing_group_box(window.handle)))
            parent = frame;
    } else {
        parent = native_window_of(window.owner);
    }
    QWidget* widget = create_layer_widget(window, parent);
    m_widgets[window.handle] = widget;
    show_visibility(*widget, window);
    if (window.isChild())
        sibling_added(window.parent);
}

void QtBackend::window_destroyed(const core::Window& window)
{
    auto found = m_widgets.find(window.handle);
    if (found == m_widgets.end())
        return;
    QWidget* widget = found->second.data();
    m_widgets.erase(found);
    if (!widget)
        return;
    bool was_active = widget->isWindow() && widget->isActiveWindow();
    delete widget;
    if (was_active)
        activate_owner(window);
}

void QtBackend::window_changed(const core::Window& window, core::Change change)
{
    QWidget* widget = widget_of(window.handle);
    if (!widget)
        return;
    switch (change) {
    case core::Change::Text:
        show_text(*widget, window);
        show_accessible_names(window.parent);
        break;
    case core::Change::Geometry:
        show_geometry(*widget, window);
        break;
    case core::Change::Visibility:
        show_visibility(*widget, window);
        break;
    case core::Change::Enabled:
        show_enabled(*widget, window);
        break;
    case core::Change::Check:
        show_check(*widget, window);
        show_accessible_names(window.parent);
        break;
    case core::Change::Default:
        show_default(*widget, window);
        break;
    case core::Change::SelectAll:
        select_all(*widget, window);
        break;
    case core::Change::TextLimit:
        show_text_limit(*widget, window);
        break;
    case core::Change::Tip:
        show_tip(*widget, window);
        break;
    case core::Change::Lines:
        show_lines(*widget, window);
        break;
    case core::Change::Selection:
        show_selection(*widget, window);
        break;
    case core::Change::Value:
        announce_value(*widget);
        break;
    }
}

void QtBackend::menu_item_changed(const core::Window& window, UINT id)
{
    if (auto* main_window = qobject_cast<QMainWindow*>(widget_of(window.handle)))
        show_menu_item_text(*main_window, window.menu, id);
}

void QtBackend::focus_changed(HWND from, HWND to)
{
    if (QWidget* widget = widget_of(to)) {
        give_native_focus(*widget);
    } else if (QWidget* old = widget_of(from); old && old->hasFocus()) {
        old->clearFocus();
    }
}

void QtBackend::show_message_box(const core::MessageBoxRequest& box)
{
    m_boxes.show(box, native_window_of(box.owner));
}

void QtBackend::close_message_box(int id) { m_boxes.close(id); }

void QtBackend::set_cursor(core::CursorShape shape)
{
    bool wait = shape == core::CursorShape::Wait;
    if (wait == m_wait_cursor)
        return;
    m_wait_cursor = wait;
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

RECT QtBackend::work_area()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return { 0, 0, 0, 0 };
    const QRect area = screen->availableGeometry();
    return { area.left(), area.top(), area.left() + area.width(), area.top() + area.height() };
}

void QtBackend::bring_forward(HWND window)
{
    if (QWidget* widget = native_window_of(window))
        qt::bring_forward(*widget);
}

void QtBackend::watch_descriptor(int fd, const std::function<void()>& readable)
{
    m_descriptor_watches.watch(fd, readable);
}

void QtBackend::show_notification(const std::string& summary, const std::string& body)
{
    send_plain_notification(summary, body);
}

core::SoundService* QtBackend::sound() { return &sys::canberra_sound(); }

core::ScreenSaverService* QtBackend::screen_saver() { return &desktop_screen_saver(); }

// A new control takes room that its earlier siblings may have grown into, and may be the one
// that names another.
void QtBackend::sibling_added(HWND parent)
{
    if (const core::Window* record = core::find_window(parent)) {
        for (HWND control : record->children) {
            if (QWidget* widget = widget_of(control))
                show_geometry(*widget, *core::find_window(control));
        }
    }
    show_accessible_names(parent);
}

void QtBackend::show_accessible_names(HWND dialog)
{
    qt::show_accessible_names(dialog, [this](HWND control) { return widget_of(control); });
}

QWidget* QtBackend::widget_of(HWND window) const
{
    auto found = m_widgets.find(window);
    return found == m_widgets.end() ? nullptr : found->second.data();
}

QWidget* QtBackend::native_window_of(HWND window) const
{
    QWidget* widget = widget_of(window);
    return widget ? widget->window() : nullptr;
}

void QtBackend::show_visibility(QWidget& widget, const core::Window& record)
{
    if (!record.visible) {
        bool was_active = widget.isWindow() && widget.isActiveWindow();
        widget.hide();
        if (was_active)
            activate_owner(record);
        return;
    }
    widget.show();
    if (widget.isWindow()) {
        widget.raise();
        widget.activateWindow();
        // A control focused while its window was hidden gets the native focus now.
        QWidget* focus = widget_of(core::focus_window());
        if (focus && widget.isAncestorOf(focus))
            give_native_focus(*focus);
    }
}

void QtBackend::give_native_focus(QWidget& widget)
{
    QWidget* top = widget.window();
    QWidget* modal = QApplication::activeModalWidget();
    // Follow the layer's focus into another of our windows, but never take the keyboard from
    // another program or from a box above the window.
    if (top->isVisible() && !top->isActiveWindow() && QApplication::activeWindow()
        && (!modal || modal == top))
        top->activateWindow();
    // The focused control always shows its focus mark, as the dialog manager's controls do.
    top->setAttribute(Qt::WA_KeyboardFocusChange);
    widget.setFocus(Qt::OtherFocusReason);
}

void QtBackend::activate_owner(const core::Window& record)
{
    HWND owner = record.owner ? record.owner : record.parent;
    if (QWidget* window = native_window_of(owner); window && window->isVisible())
        window->activateWindow();
}

} // namespace qt
