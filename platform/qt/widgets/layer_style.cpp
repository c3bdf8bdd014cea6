/*
 * Wraps the desktop's style and replaces its layout of check boxes and radio buttons, passing
 * other elements through. One indicator size, computed from the font, feeds the metrics, the
 * sub-rectangles and the size hint, so what a control asks for agrees with where its parts are
 * drawn. Drawing asks subElementRect for each place and hands the part back to the wrapped style.
 * Rectangles are worked out left to right and mirrored once, at the end, for right-to-left
 * layouts.
 */
#include "platform/qt/widgets/layer_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

namespace qt {

namespace {
    constexpr int kLeastIndicator_px = 13;
    constexpr int kLabelSpacing_px = 4;
    // Room around the label for the focus frame, as the common style keeps it.
    constexpr int kFocusMargin_px = 2;

    // The widget's own font counts first, then the option's, then the application's, since a style
    // may be asked without a widget or an option. The integer division rounds down: a font height
    // of 15 gives 13, 18 gives 15 and 30 gives 26.
    int indicator_px(const QStyleOption* option, const QWidget* widget)
    {
        const QFontMetrics metrics = widget ? widget->fontMetrics()
            : option                        ? option->fontMetrics
                                            : QFontMetrics(QApplication::font());
        return std::max(kLeastIndicator_px, metrics.height() * 13 / 15);
    }

    bool is_check_or_radio(QStyle::SubElement element)
    {
        switch (element) {
        case QStyle::SE_CheckBoxIndicator:
        case QStyle::SE_CheckBoxContents:
        case QStyle::SE_CheckBoxFocusRect:
        case QStyle::SE_CheckBoxClickRect:
        case QStyle::SE_RadioButtonIndicator:
        case QStyle::SE_RadioButtonContents:
        case QStyle::SE_RadioButtonFocusRect:
        case QStyle::SE_RadioButtonClickRect:
            return true;
        default:
            return false;
        }
    }

} // namespace

// A proxy style owns the style it wraps, so it gets a fresh instance made from the application
// style's name, not the application's own object.
LayerStyle::LayerStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

int LayerStyle::pixelMetric(
    PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return indicator_px(option, widget);
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return kLabelSpacing_px;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect LayerStyle::subElementRect(
    SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    // Without an option there is no rectangle to divide, so the wrapped style answers.
    if (!option || !is_check_or_radio(element))
        return QProxyStyle::subElementRect(element, option, widget);
    const QRect& rect = option->rect;
    const int side = indicator_px(option, widget);
    // The indicator is centred vertically: in a rectangle 21 high, a side of 13 starts 4 pixels
    // below the top.
    const QRect indicator(rect.left(), rect.top() + (rect.height() - side) / 2, side, side);
    // QRect's right() is the last pixel inside, hence the 1: an indicator of 13 at x 0 ends at 12,
    // and the label starts at 17.
    const QRect contents
        = QRect(QPoint(indicator.right() + 1 + kLabelSpacing_px, rect.top()), rect.bottomRight());
    switch (element) {
    case SE_CheckBoxIndicator:
    case SE_RadioButtonIndicator:
        return visualRect(option->direction, rect, indicator);
    case SE_CheckBoxContents:
    case SE_RadioButtonContents:
        return visualRect(option->direction, rect, contents);
    case SE_CheckBoxFocusRect:
    case SE_RadioButtonFocusRect: {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        // Measured inside the unmirrored label area, so the text is aligned left here even when
        // the layout runs right to left. An option of another type counts as having no text.
        QRect text = itemTextRect(option->fontMetrics, contents,
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, true,
            button ? button->text : QString());
        // The frame surrounds the text itself, not the whole label area, and is cut at the
        // control's edge so that it is not drawn outside.
        text.adjust(-kFocusMargin_px, -1, kFocusMargin_px, 1);
        return visualRect(option->direction, rect, text.intersected(rect));
    }
    // The click rectangles: indicator, gap and label together, so a click in the gap counts too.
    default:
        return visualRect(option->direction, rect, indicator.united(contents));
    }
}

QSize LayerStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
    const QSize& contents, const QWidget* widget) const
{
    if (type != CT_CheckBox && type != CT_RadioButton)
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    // With an indicator of 13, a label 50 wide and 15 high needs 69 by 17: 13 + 4 + 50 + 2 across,
    // and one pixel above and below for the focus frame. A control without a label is only as wide
    // as its indicator.
    const int side = indicator_px(option, widget);
    // The focus frame's left margin lies in the spacing before the label.
    const int label
        = contents.width() > 0 ? kLabelSpacing_px + contents.width() + kFocusMargin_px : 0;
    return { side + label, std::max(side, contents.height() + 2) };
}

int LayerStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
    QStyleHintReturn* returnData) const
{
    if (hint == SH_DrawMenuBarSeparator)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// The style draws the indicator and the label in the places above, not in its own.
void LayerStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
    const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button || (element != CE_CheckBox && element != CE_RadioButton)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The copy keeps the state, text and icon of the button, and only its rectangle changes from
    // part to part. The places are asked for with the original option, because the copy's
    // rectangle is already narrowed to one part.
    const bool radio = element == CE_RadioButton;
    QStyleOptionButton part = *button;
    part.rect
        = subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, button, widget);
    drawPrimitive(radio ? PE_IndicatorRadioButton : PE_IndicatorCheckBox, &part, painter, widget);
    part.rect
        = subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, button, widget);
    // This call comes back into this method with a label element, which the test at the top passes
    // on to the wrapped style, so it does not recurse further.
    drawControl(radio ? CE_RadioButtonLabel : CE_CheckBoxLabel, &part, painter, widget);
    if (button->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies only the fields common to all options, such as state, palette and direction, then
        // the frame gets its own rectangle.
        focus.QStyleOption::operator=(*button);
        focus.rect = subElementRect(
            radio ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect, button, widget);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

} // namespace qt
