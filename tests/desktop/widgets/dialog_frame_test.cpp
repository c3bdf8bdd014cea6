// The boxes made from templates look like dialogs: the window manager is asked for no minimise
// or maximise button, they keep their size, and they are wide enough for their whole caption.
#include "tests/desktop/support/qt_layer_bed.h"

#include "app/about_box.h"
#include "platform/qt/widgets/dialog_font.h"
#include "platform/win16.h"
#include "tests/desktop/support/x_desktop.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>

using namespace desktop;

namespace {

BOOL silent_proc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST(DialogFrame, BoxesHaveNoMinimiseOrMaximiseButtonAndShowTheirWholeCaption)
{
    SKIP_WITHOUT_X_DISPLAY();
    QtLayerBed bed(QStringLiteral("Fusion"), 16);
    const struct {
        const char* name;
        DLGPROC proc;
    } boxes[] = { { "ABOUTDLG", ABOUTMsgProc }, { "PRINTREPORT", silent_proc },
        { "MISSEDDLG", silent_proc } };
    for (const auto& [name, proc] : boxes) {
        const HWND box = bed.open(name, proc);
        const QWidget* window = bed.widget(box);
        ASSERT_TRUE(window && window->isWindow()) << name;
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << name;
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << name;
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << name;
        QFont title = qt::system_font();
        title.setBold(true);
        EXPECT_GT(window->width(), QFontMetrics(title).horizontalAdvance(window->windowTitle()))
            << name;
        DestroyWindow(box);
    }
}

} // namespace
