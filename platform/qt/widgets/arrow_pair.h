// The SCROLLBAR class on Qt, used as a pair of arrows: pressing the upper (or left) arrow posts
// SB_LINEUP, the lower (or right) one SB_LINEDOWN, repeated while it is held, and the release
// posts SB_ENDSCROLL. Each notch of the mouse wheel over it presses and releases one arrow.
#pragma once

#include "platform/api/types.h"
#include "platform/qt/widgets/wheel_notches.h"

#include <QTimer>
#include <QWidget>

class QToolButton;

namespace qt {

class ArrowPair final : public QWidget {
public:
    ArrowPair(HWND scrollBar, bool vertical, QWidget* parent);

    // The names a screen reader gives the two arrows.
    void set_arrow_names(const QString& upper, const QString& lower);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void press(WPARAM code);
    void release();

    HWND m_scroll_bar;
    bool m_vertical;
    QToolButton* m_up;
    QToolButton* m_down;
    QTimer m_repeat;
    WPARAM m_held_code = 0;
    WheelNotches m_wheel;
};

} // namespace qt
