/*
 * Works out where a control's widget goes: the record's rectangle, grown when the widget's text
 * needs more space than it has. native_geometry() measures the free room around the control, cuts
 * it down to the inside of a group box, and then grows the width before the height, since wrapped
 * text needs less height when it is wider. The sums are done in the parent's client coordinates,
 * and only the last step shifts the result into a group box that holds the widget. The record
 * itself is not changed.
 */
#include "platform/qt/widgets/control_place.h"

#include "platform/api/styles.h"
#include "platform/api/window.h"
#include "platform/core/accessibility/accessibility.h"
#include "platform/core/windows/registry.h"
#include "platform/qt/widgets/widget_tag.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace qt {

namespace {

    // The side that may move: Right keeps the left edge in place, Left keeps the right edge, and
    // Both keeps the centre.
    enum class Growth { None, Right, Left, Both };

    // Growth goes away from the edge the text is aligned to, so that columns of controls stay
    // lined up. Check boxes and radio buttons take the default, Right; group boxes and other kinds
    // of window keep their size.
    Growth growth_of(const core::Window& record)
    {
        switch (record.kind) {
        case core::WindowKind::Button:
            switch (record.style & BS_TYPEMASK) {
            case BS_GROUPBOX:
                return Growth::None;
            case BS_PUSHBUTTON:
            case BS_DEFPUSHBUTTON:
                return Growth::Both;
            default:
                return Growth::Right;
            }
        case core::WindowKind::Static:
            switch (record.style & SS_TYPEMASK) {
            case SS_CENTER:
                return Growth::Both;
            case SS_RIGHT:
                return Growth::Left;
            default:
                return Growth::Right;
            }
        default:
            return Growth::None;
        }
    }

    QRect rect_of(const RECT& rect)
    {
        // The right and bottom of a RECT are exclusive, so the differences are the full size: left
        // 10 and right 60 give a width of 50.
        return { rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top };
    }

    // The free room around a control in its parent's client coordinates: across, up to the
    // nearest control on each side that lies level with it; below, down to the nearest one
    // under it; all within the frame that holds it, if any. Right and bottom are exclusive.
    struct Room {
        int left, right, bottom;
    };

    // Starts from the parent's client area, or from the frame's rectangle if there is one, and
    // lets each visible sibling pull a limit closer. There is no upper limit, because no control
    // grows upwards.
    Room room_around(const core::Window& record, HWND frame)
    {
        RECT client {};
        GetClientRect(record.parent, &client);
        Room room { 0, client.right, client.bottom };
        if (const core::Window* box = core::find_window(frame))
            room = { box->rect.left, box->rect.right, box->rect.bottom };
        const RECT& own = record.rect;
        const core::Window* parent = core::find_window(record.parent);
        for (HWND sibling : parent ? parent->children : std::vector<HWND> {}) {
            const core::Window* other = core::find_window(sibling);
            // The frame has already set the limits, and a hidden sibling takes up no room.
            if (!other || other == &record || sibling == frame || !other->visible)
                continue;
            const RECT& near = other->rect;
            // Strict comparisons, so rows that only touch are not level: a control from 10 to 30
            // and a sibling from 30 to 50 do not limit each other sideways.
            const bool level = near.bottom > own.top && near.top < own.bottom;
            const bool above_or_below = near.right > own.left && near.left < own.right;
            // The nearest sibling wins: with siblings starting at 140 and 120, the right limit
            // ends at 120. One that already overlaps the control matches no branch and sets no
            // limit.
            if (level && near.left >= own.right)
                room.right = std::min(room.right, static_cast<int>(near.left));
            else if (level && near.right <= own.left)
                room.left = std::max(room.left, static_cast<int>(near.right));
            else if (above_or_below && near.top >= own.bottom)
                room.bottom = std::min(room.bottom, static_cast<int>(near.top));
        }
        return room;
    }

    QString plain(const QString& text)
    {
        QString shown = text;
        // Doubled signs are parked as a control character while the single ones are removed:
        // "&Save && exit" becomes "Save & exit".
        shown.replace(QLatin1String("&&"), QStringLiteral("\x01"));
        shown.remove(QLatin1Char('&'));
        shown.replace(QChar(1), QLatin1Char('&'));
        return shown;
    }

    // Asks the style how much of a button of the proposed size is left for text, so widths can be
    // tried without resizing the widget.
    int push_button_shortfall(const QPushButton& button, int width_px, int height_px)
    {
        QStyleOptionButton option;
        option.initFrom(&button);
        option.rect = QRect(0, 0, width_px, height_px);
        option.text = button.text();
        const QRect room
            = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        const int text_px = button.fontMetrics().horizontalAdvance(plain(button.text()));
        return std::max(0, text_px - room.width());
    }

    // The size a label's text takes when wrapped in `width_px`, the last line's leading left out.
    QSize label_text_size(const QLabel& label, int width_px)
    {
        const QMargins frame = label.contentsMargins();
        // The height is only a generous bound; the wrap depends on the width, from which the
        // label's margins are taken off first.
        const QRect room(0, 0, width_px - frame.left() - frame.right(), 1 << 16);
        const QRect needed = label.fontMetrics().boundingRect(
            room, Qt::TextWordWrap | Qt::TextShowMnemonic, label.text());
        return { needed.width() + frame.left() + frame.right(),
            needed.height() - std::max(0, label.fontMetrics().leading()) + frame.top()
                + frame.bottom() };
    }

    // How much wider the widget must be for its text; for a label, also as long as its text
    // takes more lines than its height holds.
    int shortfall_across(const QWidget& widget, int width_px, int height_px)
    {
        if (auto* button = qobject_cast<const QPushButton*>(&widget))
            return push_button_shortfall(*button, width_px, height_px);
        if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget))
            return std::max(0, widget.sizeHint().width() - width_px);
        if (auto* label = qobject_cast<const QLabel*>(&widget); label && !label->text().isEmpty()) {
            const QSize needed = label_text_size(*label, width_px);
            // Wrapping cannot break inside a word, so a long one can still reach past the width
            // tried.
            if (needed.width() > width_px)
                return needed.width() - width_px;
            // A line too many: one more character's width may keep a word up.
            if (needed.height() > height_px)
                return label->fontMetrics().averageCharWidth();
        }
        return 0;
    }

    // The narrowest width from `width_px` up to `most_px` at which the widget's text fits.
    int needed_width(const QWidget& widget, int width_px, int height_px, int most_px)
    {
        int width = width_px;
        while (width < most_px) {
            // Measured again after each step, because a new width can change the wrapping. Text
            // that never fits stops at the limit: from 80 with 15 short and a limit of 90, the
            // result is 90.
            const int short_px = shortfall_across(widget, width, height_px);
            if (short_px == 0)
                break;
            width = std::min(most_px, width + short_px);
        }
        return width;
    }

    // Finds the widest the control may become for its direction of growth, asks needed_width() how
    // much of that the text takes, and moves the matching edges by the difference.
    QRect grown_across(const QWidget& widget, QRect geometry, Growth growth, const Room& room)
    {
        // QRect::right() is the last pixel inside, hence the 1: left 10 and width 50 give 59, so a
        // room ending at 75 leaves 15 spare.
        const int spare_right = std::max(0, room.right - (geometry.right() + 1));
        const int spare_left = std::max(0, geometry.left() - room.left);
        int most = geometry.width();
        switch (growth) {
        case Growth::None:
            return geometry;
        case Growth::Right:
            most += spare_right;
            break;
        case Growth::Left:
            most += spare_left;
            break;
        case Growth::Both:
            // Both sides must grow alike to keep the centre, so the tighter one decides: 8 spare
            // on the left and 20 on the right allow 16 in all.
            most += 2 * std::min(spare_left, spare_right);
            break;
        }
        const int extra
            = needed_width(widget, geometry.width(), geometry.height(), most) - geometry.width();
        switch (growth) {
        case Growth::Left:
            // setLeft() moves only the left edge, so the width grows and the right edge stays.
            geometry.setLeft(geometry.left() - extra);
            break;
        case Growth::Both:
            // An odd pixel goes to the right: 7 extra become 3 and 4. That still fits, as the
            // extra is at most twice the smaller spare side.
            geometry.adjust(-(extra / 2), 0, extra - extra / 2, 0);
            break;
        default:
            geometry.setWidth(geometry.width() + extra);
            break;
        }
        return geometry;
    }

    // A label whose lines still need more height takes the free room below it.
    QRect grown_down(const QWidget& widget, QRect geometry, const Room& room)
    {
        auto* label = qobject_cast<const QLabel*>(&widget);
        if (!label || label->text().isEmpty())
            return geometry;
        const int needed = label_text_size(*label, geometry.width()).height();
        // Never below the present height, which keeps the bounds of the clamp in order even when a
        // sibling or the frame leaves no room, and means that a label is never shortened.
        const int most = std::max(geometry.height(), room.bottom - geometry.top());
        geometry.setHeight(std::clamp(needed, geometry.height(), most));
        return geometry;
    }

} // namespace

// Gives the geometry in the coordinates of the widget's own parent. A top-level window keeps its
// recorded rectangle unchanged.
QRect native_geometry(const QWidget& widget, const core::Window& record)
{
    QRect geometry = rect_of(record.rect);
    if (!record.isChild())
        return geometry;
    const HWND frame = core::framing_group_box(record.handle);
    const core::Window* box = core::find_window(frame);
    const QWidget* holder = widget.parentWidget();
    // The control may lie in a group box on the layer's side while its widget has another parent;
    // only a widget really held by the box's widget needs the inner limits and the shift at the
    // end.
    const bool in_box = box && holder && tagged_window(holder) == frame;
    Room room = room_around(record, frame);
    if (in_box) {
        // Inside the group box the control keeps off its frame line.
        const QRect inside = holder->contentsRect().translated(box->rect.left, box->rect.top);
        room.left = std::max(room.left, inside.left());
        // QRect's inclusive edge is turned into the exclusive one that Room uses.
        room.right = std::min(room.right, inside.right() + 1);
        room.bottom = std::min(room.bottom, inside.bottom() + 1);
    }
    // The height is fitted to the width already grown, so a label gets longer only for lines that
    // the extra width could not save.
    geometry = grown_down(widget, grown_across(widget, geometry, growth_of(record), room), room);
    if (in_box)
        geometry.translate(-box->rect.left, -box->rect.top);
    return geometry;
}

} // namespace qt
