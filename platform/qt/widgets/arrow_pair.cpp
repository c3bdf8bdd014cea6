/*
 * Turns presses on two tool buttons, and wheel turns over them, into scroll messages for the
 * window in m_scroll_bar. press() posts its code at once and starts m_repeat, which posts
 * m_held_code again until release() stops it and posts the end code. Nothing is scrolled here: the
 * widget holds no position or range.
 */
#include "platform/qt/widgets/arrow_pair.h"

#include "platform/api/messages.h"
#include "platform/core/backend/native_input.h"

#include <QToolButton>
#include <QWheelEvent>

namespace qt {

namespace {
    constexpr int kRepeatDelay_ms = 400;
    constexpr int kRepeatInterval_ms = 100;
} // namespace

ArrowPair::ArrowPair(HWND scrollBar, bool vertical, QWidget* parent)
    : QWidget(parent)
    , m_scroll_bar(scrollBar)
    , m_vertical(vertical)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    m_up->setArrowType(vertical ? Qt::UpArrow : Qt::LeftArrow);
    m_down->setArrowType(vertical ? Qt::DownArrow : Qt::RightArrow);
    // A click on an arrow must not take the keyboard focus from the control being used.
    for (QToolButton* arrow : { m_up, m_down })
        arrow->setFocusPolicy(Qt::NoFocus);
    connect(m_up, &QToolButton::pressed, this, [this] { press(SB_LINEUP); });
    connect(m_down, &QToolButton::pressed, this, [this] { press(SB_LINEDOWN); });
    connect(m_up, &QToolButton::released, this, &ArrowPair::release);
    connect(m_down, &QToolButton::released, this, &ArrowPair::release);
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        // The first timeout ends the longer delay, and later ones come faster: an arrow held for
        // 650 ms posts at 0, 400, 500 and 600 ms.
        m_repeat.setInterval(kRepeatInterval_ms);
        core::post_scroll(m_scroll_bar, m_held_code);
    });
}

void ArrowPair::resizeEvent(QResizeEvent*)
{
    if (m_vertical) {
        int half = height() / 2;
        // The second arrow takes the odd pixel: a height of 25 gives 12 and 13, with no gap.
        m_up->setGeometry(0, 0, width(), half);
        m_down->setGeometry(0, half, width(), height() - half);
    } else {
        int half = width() / 2;
        m_up->setGeometry(0, 0, half, height());
        m_down->setGeometry(half, 0, width() - half, height());
    }
}

void ArrowPair::set_arrow_names(const QString& upper, const QString& lower)
{
    // Setting a name notifies accessibility clients, so an unchanged one is not set again.
    if (m_up->accessibleName() != upper)
        m_up->setAccessibleName(upper);
    if (m_down->accessibleName() != lower)
        m_down->setAccessibleName(lower);
}

void ArrowPair::wheelEvent(QWheelEvent* event)
{
    if (int notches = m_wheel.add(*event))
        core::post_wheel(m_scroll_bar, 0, notches);
    // Accepted even when no notch was posted, so that the parent does not scroll as well.
    event->accept();
}

void ArrowPair::press(WPARAM code)
{
    m_held_code = code;
    core::post_scroll(m_scroll_bar, code);
    m_repeat.start(kRepeatDelay_ms);
}

void ArrowPair::release()
{
    m_repeat.stop();
    core::post_scroll(m_scroll_bar, SB_ENDSCROLL);
}

} // namespace qt
