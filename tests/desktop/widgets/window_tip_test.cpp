// SetWindowTip on the real Qt widgets: the control's tooltip shows the text as written, lines
// kept, when the pointer rests on it; a screen reader reads it as the control's description; an
// empty text takes both away.
#include "tests/desktop/support/qt_layer_bed.h"

#include "platform/win16.h"
#include "tests/desktop/support/x_desktop.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

using namespace desktop;

namespace {

enum : int { kEntryBox = 40, kOther = 41 };

const ModuleResourceSet& tip_resources()
{
    constexpr DWORD child = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    static const ModuleResourceSet resources {
        { {
            "TIPDLG",
            WS_CHILD | WS_VISIBLE,
            0,
            0,
            160,
            60,
            "",
            "MS Sans Serif",
            8,
            {
                { "BUTTON", "Backup", kEntryBox, child | BS_AUTOCHECKBOX, 8, 8, 100, 10 },
                { "BUTTON", "Other", kOther, child | BS_PUSHBUTTON, 8, 30, 40, 14 },
            },
        } },
        {},
        {},
    };
    return resources;
}

BOOL silent_proc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// The text a tooltip shows: Qt takes a text that looks like markup for markup.
QString shown_as_plain_text(const QString& tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

} // namespace

TEST(WindowTipWidget, ShowsAsTheTooltipAndReadsAsTheDescription)
{
    if (!has_display())
        GTEST_SKIP() << "no X display for the desktop tests";
    QtLayerBed bed(QStringLiteral("Fusion"), 10, &tip_resources());
    const HWND dialog = bed.open("TIPDLG", silent_proc);
    QWidget& box = *bed.control(dialog, kEntryBox);
    const QString tip
        = QStringLiteral("<i>Backup</i> next: Mon 28 Dec, 6:05 PM\nLast: never & none");

    ASSERT_TRUE(SetWindowTip(GetDlgItem(dialog, kEntryBox), tip.toStdString().c_str()));
    bed.settle();
    EXPECT_EQ(shown_as_plain_text(box.toolTip()), tip) << box.toolTip().toStdString();
    EXPECT_EQ(box.accessibleDescription(), tip);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Description), tip);
    EXPECT_TRUE(bed.control(dialog, kOther)->toolTip().isEmpty());

    // The pointer resting on the box asks for its tooltip.
    QHelpEvent rest(QEvent::ToolTip, box.rect().center(), box.mapToGlobal(box.rect().center()));
    QApplication::sendEvent(&box, &rest);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(shown_as_plain_text(QToolTip::text()), tip);
    QToolTip::hideText();

    SetWindowTip(GetDlgItem(dialog, kEntryBox), "");
    bed.settle();
    EXPECT_TRUE(box.toolTip().isEmpty());
    EXPECT_TRUE(box.accessibleDescription().isEmpty());
}
