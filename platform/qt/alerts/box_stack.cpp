#include "platform/qt/alerts/box_stack.h"

#include "platform/core/dialogs/box_cascade.h"
#include "platform/qt/widgets/dialog_font.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace qt {

namespace {

    RECT rect_of(const QRect& rect)
    {
        return { rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height() };
    }

    // A step a little higher than the window manager's caption bar, which is drawn in about one
    // and a half lines of the desktop's font.
    int cascade_step_px() { return QFontMetrics(system_font()).height() * 2; }

} // namespace

void BoxStack::add(QMessageBox& box, bool alert)
{
    forget_closed();
    const bool alert_open = std::any_of(
        m_boxes.begin(), m_boxes.end(), [](const Entry& entry) { return entry.alert; });
    Entry entry { &box, alert, alert || !alert_open };
    // The window manager keeps a window marked above other windows over every one that is not,
    // so leaving the mark off keeps the open alert over this box whatever takes the keyboard.
    box.setWindowFlag(Qt::WindowStaysOnTopHint, entry.above_alerts);
    m_boxes.push_back(entry);
}

void BoxStack::place(QMessageBox& box)
{
    forget_closed();
    const auto self = std::find_if(
        m_boxes.begin(), m_boxes.end(), [&](const Entry& entry) { return entry.box == &box; });
    if (self == m_boxes.end())
        return;
    std::vector<core::OpenBoxPlace> open;
    for (const Entry& other : m_boxes) {
        if (other.box != &box && other.box->isVisible())
            open.push_back(
                { rect_of(other.box->frameGeometry()), other.alert && !self->above_alerts });
    }
    if (open.empty())
        return;
    const QRect wanted = box.frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(wanted.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const POINT origin = core::cascaded_box_origin(
        rect_of(wanted), open, rect_of(screen->availableGeometry()), cascade_step_px());
    box.move(origin.x, origin.y);
}

void BoxStack::forget_closed()
{
    std::erase_if(m_boxes, [](const Entry& entry) { return !entry.box; });
}

} // namespace qt
