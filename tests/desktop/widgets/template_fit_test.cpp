// Every control of every dialog template shows its whole text inside its place on the real Qt
// widgets: at the desktop font sizes of 8, 10 and 16 points and under each widget style, each
// text fits its box, no control reaches over its dialog's edge or onto another control, and each
// panel has its whole place in a main window of the program's size.
#include "tests/desktop/support/qt_layer_bed.h"
#include "tests/desktop/support/test_application.h"

#include "app/about_box.h"
#include "panels/change_panel.h"
#include "panels/main_panel.h"
#include "platform/core/windows/registry.h"
#include "platform/qt/widgets/widget_tag.h"
#include "platform/win16.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/desktop/support/x_desktop.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

using namespace desktop;

namespace {

using test_support::PrintTo;

// Handles no message, so a dialog opened with it shows just what its template gives.
BOOL silent_proc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// The text as drawn, without mnemonic marks. A doubled ampersand is parked as character 1 first,
// or the removal would take it too: "&Save && E&xit" becomes "Save & Exit".
QString plain(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(1), QLatin1Char('&'));
}

// Names the control by its id and text in the layer's record, for example control 7 "Tea":
// followed by the fault. A widget without a record gets id 0 and an empty text.
std::string described(const QWidget& widget, const std::string& what)
{
    const core::Window* record = core::find_window(qt::tagged_window(&widget));
    return "control " + std::to_string(record ? record->id : 0) + " \""
        + (record ? record->text : std::string()) + "\": " + what;
}

std::string pixels(int need, int have)
{
    return "needs " + std::to_string(need) + " px, has " + std::to_string(have);
}

// Why the widget's text does not show whole, or nothing.
std::string text_fault(const QWidget& widget)
{
    const QFontMetrics metrics = widget.fontMetrics();
    if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget)) {
        // The size hint takes in the indicator, the gap and the text, so its width is the true
        // need. For the height only the font counts, as a hint may ask for spare room that the
        // text can do without.
        const QSize need = widget.sizeHint();
        if (need.width() > widget.width())
            return "width " + pixels(need.width(), widget.width());
        if (metrics.height() > widget.height())
            return "height " + pixels(metrics.height(), widget.height());
        QStyleOptionButton option;
        option.initFrom(&widget);
        // Some styles draw an indicator of fixed size, which can be taller than a low box even
        // where the text fits.
        const QRect indicator = widget.style()->subElementRect(
            qobject_cast<const QCheckBox*>(&widget) ? QStyle::SE_CheckBoxIndicator
                                                    : QStyle::SE_RadioButtonIndicator,
            &option, &widget);
        if (!widget.rect().contains(indicator))
            return "indicator " + std::to_string(indicator.height()) + " px high, the box "
                + std::to_string(widget.height());
        return {};
    }
    if (auto* button = qobject_cast<const QPushButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The style's contents area leaves out the button's border, and how much that takes
        // differs from style to style.
        const QRect room
            = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int need = metrics.horizontalAdvance(plain(button->text()));
        if (need > room.width())
            return "width " + pixels(need, room.width());
        // Centred, the letters may reach into the margins but not past them.
        const int ink = metrics.tightBoundingRect(plain(button->text())).height();
        if (ink > room.height())
            return "height " + pixels(ink, room.height());
        return {};
    }
    if (auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
        // Two average letters are added for the space beside the title: a title of 90 px with
        // letters of 7 px needs 104.
        const int need = metrics.horizontalAdvance(frame->title()) + 2 * metrics.averageCharWidth();
        return need > widget.width() ? "title " + pixels(need, widget.width()) : std::string();
    }
    if (auto* label = qobject_cast<const QLabel*>(&widget)) {
        const QRect room = label->contentsRect();
        // The text is wrapped to the room's width and placed by the label's alignment. The result
        // grows past the room when there are too many lines or a single word is too wide, and the
        // test below catches both.
        QRect need = metrics.boundingRect(room,
            static_cast<int>(label->alignment()) | Qt::TextWordWrap | Qt::TextShowMnemonic,
            label->text());
        // The last line's leading is no ink.
        need.setHeight(need.height() - std::max(0, metrics.leading()));
        if (!label->text().isEmpty() && !room.contains(need))
            return "text " + std::to_string(need.width()) + " x " + std::to_string(need.height())
                + " px, room " + std::to_string(room.width()) + " x "
                + std::to_string(room.height());
        return {};
    }
    // Only the height is checked, because a line edit scrolls a text that is too wide.
    if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        // initFrom() fills in only what all widgets share, so the frame's width has to be set here
        // for the style to take it off the room.
        option.lineWidth = edit->hasFrame() ? 1 : 0;
        const QRect room
            = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        return metrics.height() > room.height() ? "line " + pixels(metrics.height(), room.height())
                                                : std::string();
    }
    return {};
}

// The control's place as the layer has it, which may differ from the widget's real geometry.
// RECT's right and bottom lie just outside, so boxes from 10 to 50 and from 50 to 90 touch without
// intersecting. The widget must have a record in the layer.
QRect layer_rect(const QWidget& widget)
{
    const RECT& rect = core::find_window(qt::tagged_window(&widget))->rect;
    return { rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top };
}

// The faults of a dialog's controls: texts that do not show whole, controls outside the widget
// that holds them, and controls that lie on one another.
std::vector<std::string> fit_faults(const QtLayerBed& bed, HWND dialog)
{
    std::vector<std::string> faults;
    std::vector<const QWidget*> placed;
    for (HWND control : core::find_window(dialog)->children) {
        const QWidget* widget = bed.widget(control);
        // Hidden controls are left out altogether: they need no room and cannot cover another.
        if (!widget || !widget->isVisible())
            continue;
        if (std::string fault = text_fault(*widget); !fault.empty())
            faults.push_back(described(*widget, fault));
        // Both rectangles are in the parent's coordinates, whether the parent is the dialog or a
        // widget inside it.
        if (!widget->parentWidget()->rect().contains(widget->geometry()))
            faults.push_back(described(*widget, "reaches outside the widget that holds it"));
        // Template boxes may touch or overlap; a control may not grow onto another.
        for (const QWidget* other : placed) {
            // Geometries compare only under one parent. With layer boxes 0 to 40 and 40 to 80, a
            // first widget that grew to 44 is a fault; with boxes 0 to 40 and 30 to 70 the overlap
            // is the template's own and passes.
            if (other->parentWidget() == widget->parentWidget()
                && other->geometry().intersects(widget->geometry())
                && !layer_rect(*other).intersects(layer_rect(*widget)))
                faults.push_back(described(*widget, "lies on " + described(*other, "")));
        }
        // Added after the comparison, so a control never meets itself and each pair is looked at
        // once.
        placed.push_back(widget);
    }
    return faults;
}

// Why a panel does not show whole in the main window's client area, or nothing.
std::string room_fault(const QtLayerBed& bed, HWND dialog)
{
    const QWidget* panel = bed.widget(dialog);
    // A dialog with a window of its own does not have to fit into the main window.
    if (panel->isWindow())
        return {};
    const QWidget* client = panel->parentWidget();
    if (client->rect().contains(panel->geometry()))
        return {};
    return "the panel's " + std::to_string(panel->width()) + " x " + std::to_string(panel->height())
        + " px at " + std::to_string(panel->x()) + ", " + std::to_string(panel->y())
        + " reach out of the main window's client area of " + std::to_string(client->width())
        + " x " + std::to_string(client->height()) + " px";
}

struct FitRow {
    const char* name;
    const char* style; // a QStyleFactory key; empty: the desktop's own
    double points;
};

class TemplateFit : public testing::TestWithParam<FitRow> { };

TEST_P(TemplateFit, EveryControlShowsItsWholeTextInItsPlace)
{
    const FitRow& row = GetParam();
    SKIP_WITHOUT_X_DISPLAY();
    // The application must exist before its style name and the list of installed styles are asked
    // for.
    test_application();
    const QString style = *row.style ? QString::fromLatin1(row.style) : initial_style_name();
    // A style that is not installed skips its rows instead of failing them.
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        GTEST_SKIP() << "the widget style " << style.toStdString() << " is not installed";
    QtLayerBed bed(style, row.points);

    // Gives every entry a known title that is not empty before a dialog opens.
    for (int entry = 0; entry < kEntryCount; ++entry)
        std::snprintf(TheSched[entry].title, sizeof TheSched[entry].title, "Program %d", entry + 1);
    // Makes the first entry the current one, with a two-digit hour.
    nCurrentPgm = 0;
    TheSched[0].hour = 10;
    TheSched[0].min = 0;
    const struct {
        const char* name;
        DLGPROC proc;
    } dialogs[] = { { "MAINDLG", MAINDSPMsgProc }, { "CHANGEDLG", CHGDSPMsgProc },
        { "ABOUTDLG", ABOUTMsgProc }, { "PRINTREPORT", silent_proc },
        { "HISTORYDLG", silent_proc } };
    // The program's own procedures run where the table names them; the other dialogs are checked
    // as their templates stand.
    for (const auto& [name, proc] : dialogs) {
        const HWND dialog = bed.open(name, proc);
        std::vector<std::string> faults = fit_faults(bed, dialog);
        if (std::string fault = room_fault(bed, dialog); !fault.empty())
            faults.push_back(fault);
        // ADD_FAILURE() does not end the test, so one run reports every fault of every dialog.
        for (const std::string& fault : faults)
            ADD_FAILURE() << name << " at " << QApplication::font().pointSizeF() << " points under "
                          << style.toStdString() << ": " << fault;
        // Closed before the next one opens, so that no dialog is measured beside another.
        DestroyWindow(dialog);
    }
}

// Four styles at three sizes, twelve rows in all; the empty style stands for the one the
// application started with.
INSTANTIATE_TEST_SUITE_P(StylesAndSizes, TemplateFit,
    testing::Values(FitRow { "Desktop8", "", 8 }, FitRow { "Desktop10", "", 10 },
        FitRow { "Desktop16", "", 16 }, FitRow { "Fusion8", "Fusion", 8 },
        FitRow { "Fusion10", "Fusion", 10 }, FitRow { "Fusion16", "Fusion", 16 },
        FitRow { "Adwaita8", "Adwaita", 8 }, FitRow { "Adwaita10", "Adwaita", 10 },
        FitRow { "Adwaita16", "Adwaita", 16 }, FitRow { "AdwaitaDark8", "Adwaita-Dark", 8 },
        FitRow { "AdwaitaDark10", "Adwaita-Dark", 10 },
        FitRow { "AdwaitaDark16", "Adwaita-Dark", 16 }),
    test_support::RowName());

} // namespace
