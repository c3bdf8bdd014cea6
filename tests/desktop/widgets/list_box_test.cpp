// The LISTBOX class on the real Qt widgets: the native list shows the layer's lines and
// selection; real keys and clicks move the selection natively and the layer learns of it, tells
// the parent, and keeps Tab, Enter and the label's mnemonic for the dialog manager.
#include "tests/desktop/support/qt_layer_bed.h"

#include "platform/win16.h"
#include "tests/desktop/support/child_process.h"
#include "tests/desktop/support/x_desktop.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace desktop;

namespace {

enum : int { kHistoryLabel = 30, kHistory = 31, kPlain = 32, kClose = 33 };
// More lines than the 80 unit high history box can show at once, so the tests need scrolling to
// reach the later ones.
constexpr int kLineCount = 40;

// The order of the controls matters: the label stands right before the history list so that its
// mnemonic leads there, and Tab goes from history to plain to Close and round again. Only the
// history list has LBS_NOTIFY and WS_VSCROLL, which the tests rely on.
const ModuleResourceSet& list_resources()
{
    constexpr DWORD child = WS_CHILD | WS_VISIBLE;
    // Static because the bed is given a pointer to it.
    static const ModuleResourceSet resources {
        { {
            "LISTDLG",
            WS_CHILD | WS_VISIBLE,
            0,
            0,
            220,
            150,
            "",
            "MS Sans Serif",
            8,
            {
                { "STATIC", "&History:", kHistoryLabel, child, 4, 4, 60, 8 },
                { "LISTBOX", "", kHistory, child | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY,
                    4, 14, 212, 80 },
                { "LISTBOX", "", kPlain, child | WS_TABSTOP, 4, 98, 212, 24 },
                { "BUTTON", "&Close", kClose, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 170, 130, 46,
                    14 },
            },
        } },
        {},
        {},
    };
    return resources;
}

using Commands = std::vector<std::pair<int, int>>;
// Id and notification code of each WM_COMMAND, in order of arrival. It is shared by all tests
// here, so SetUp empties it.
Commands received;

// Stands in for the dialog's program and only writes down what its controls tell it. In the Win16
// layout wParam is the control id and the high word of lParam the notification code, so a new
// selection in the history list arrives as { 31, LBN_SELCHANGE }.
BOOL recording_proc(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_COMMAND)
        return FALSE;
    received.emplace_back(wParam, HIWORD(static_cast<DWORD>(lParam)));
    return TRUE;
}

std::string line_text(int index) { return "Line " + std::to_string(index); }

class ListBoxWidget : public testing::Test {
protected:
    void SetUp() override
    {
        if (!has_display())
            GTEST_SKIP() << "no X display for the desktop tests";
        // The bed comes first, as the dialog is opened in it and its template comes from the
        // resources handed over here.
        m_bed = std::make_unique<QtLayerBed>(QStringLiteral("Fusion"), 10, &list_resources());
        m_dialog = m_bed->open("LISTDLG", recording_proc);
        for (int line = 0; line < kLineCount; ++line)
            SendDlgItemMessage(m_dialog, kHistory, LB_ADDSTRING, 0, line_text(line).c_str());
        // Settling before the clear keeps anything that filling the list sets off out of the
        // test's own record.
        m_bed->settle();
        received.clear();
    }

    void TearDown() override { m_bed.reset(); }

    // The id must be that of a LISTBOX in the template, as the result of the cast is used
    // unchecked.
    QListWidget& list(int id = kHistory) const
    {
        return *qobject_cast<QListWidget*>(m_bed->control(m_dialog, id));
    }
    LONG selected() const { return SendDlgItemMessage(m_dialog, kHistory, LB_GETCURSEL, 0, 0); }
    int focused_id() const { return GetDlgCtrlID(GetFocus()); }

    // Real keys or a click, then what the layer made of them.
    void press(const std::string& key)
    {
        press_key(key);
        settle_until_still();
    }
    // The X server hands the events on in its own time: they have all come when nothing has
    // changed for a while.
    void settle_until_still()
    {
        QElapsedTimer still;
        QElapsedTimer waited;
        still.start();
        waited.start();
        // Ends after 200 ms without a change, or after 5 s in all. A change restarts only the
        // first clock: one seen at 150 ms moves the earliest end to about 350 ms. Both the record
        // and the selection are watched, since either can change without the other.
        while (still.elapsed() < 200 && waited.elapsed() < 5000) {
            const Commands before = received;
            const LONG selection = selected();
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            m_bed->settle();
            if (received != before || selection != selected())
                still.restart();
        }
    }
    // Two clicks on one place make a double click only within the desktop's interval.
    static void let_a_double_click_pass()
    {
        // The extra 100 ms puts the next click clearly outside the interval: with one of 400 ms
        // the wait is 500 ms.
        std::this_thread::sleep_for(
            std::chrono::milliseconds(QApplication::doubleClickInterval() + 100));
    }
    QPoint line_on_screen(int line) const
    {
        // visualItemRect() is relative to the viewport, not to the list with its frame, so the
        // viewport must do the mapping. The line has to be scrolled into view for a click there to
        // hit it.
        QListWidget& widget = list();
        return widget.viewport()->mapToGlobal(widget.visualItemRect(widget.item(line)).center());
    }

    std::unique_ptr<QtLayerBed> m_bed;
    HWND m_dialog = 0;
};

TEST_F(ListBoxWidget, TheNativeListShowsTheLayersLinesAndSelection)
{
    SendDlgItemMessage(m_dialog, kPlain, LB_ADDSTRING, 0, "Caf\xE9");
    SendDlgItemMessage(m_dialog, kHistory, LB_SETCURSEL, 35, 0);
    m_bed->settle();
    ASSERT_EQ(list().count(), kLineCount);
    EXPECT_EQ(list().item(7)->text().toStdString(), "Line 7");
    EXPECT_EQ(list(kPlain).item(0)->text(), QStringLiteral("Caf\u00E9")) << "Latin-1 shows as such";
    EXPECT_EQ(list().currentRow(), 35);
    EXPECT_TRUE(list().item(35)->isSelected());
    EXPECT_TRUE(list().viewport()->rect().contains(list().visualItemRect(list().item(35))))
        << "the selected line is scrolled into view";
    EXPECT_EQ(list().verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(list(kPlain).verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // An index of -1 takes the selection away.
    SendDlgItemMessage(m_dialog, kHistory, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    m_bed->settle();
    EXPECT_TRUE(list().selectedItems().isEmpty());
    // The old 40 lines must go from the native list too, or the count below would be 41.
    SendDlgItemMessage(m_dialog, kHistory, LB_RESETCONTENT, 0, 0);
    SendDlgItemMessage(m_dialog, kHistory, LB_ADDSTRING, 0, "Only line");
    m_bed->settle();
    ASSERT_EQ(list().count(), 1);
    EXPECT_EQ(list().item(0)->text().toStdString(), "Only line");
    EXPECT_TRUE(received.empty()) << "what the program sets is not told back";
}

TEST_F(ListBoxWidget, RealKeysAndClicksMoveTheSelectionAndTheLayerLearnsOfIt)
{
    ASSERT_TRUE(m_bed->main_window_active()) << "the main window did not become active";
    // Close is the last tab stop, so Tab wraps round to the first one, the history list.
    SetFocus(GetDlgItem(m_dialog, kClose));
    press("Tab");
    ASSERT_EQ(focused_id(), kHistory);
    ASSERT_TRUE(list().hasFocus());

    const struct {
        const char* key;
        LONG line;
    } moves[] = { { "Down", 0 }, { "Down", 1 }, { "End", kLineCount - 1 }, { "Up", kLineCount - 2 },
        { "Home", 0 } };
    Commands expected;
    for (const auto& [key, line] : moves) {
        press(key);
        EXPECT_EQ(selected(), line) << key;
        EXPECT_EQ(list().currentRow(), line) << key;
        expected.push_back({ kHistory, LBN_SELCHANGE });
    }
    // Next is the X name of the Page Down key.
    press("Next");
    EXPECT_GT(selected(), 1) << "Page Down moves by a page";
    EXPECT_EQ(selected(), list().currentRow());
    expected.push_back({ kHistory, LBN_SELCHANGE });
    EXPECT_EQ(received, expected);

    // A click selects the line; Ctrl with a click on it leaves it selected; a double click tells.
    received.clear();
    // Worked out after Page Down, so the point allows for any scrolling. The pointer then stays
    // here, and the two xdotool clicks below need no position of their own.
    const QPoint third = line_on_screen(2);
    click_at(third.x(), third.y());
    settle_until_still();
    EXPECT_EQ(selected(), 2);
    // Without this pause the Ctrl click could pair with the click before it and count as a double
    // click.
    let_a_double_click_pass();
    run_command({ "xdotool", "keydown", "ctrl", "click", "1", "keyup", "ctrl" });
    settle_until_still();
    EXPECT_EQ(selected(), 2);
    EXPECT_TRUE(list().item(2)->isSelected());
    let_a_double_click_pass();
    run_command({ "xdotool", "click", "--repeat", "2", "--delay", "40", "1" });
    settle_until_still();
    EXPECT_EQ(received, (Commands { { kHistory, LBN_SELCHANGE }, { kHistory, LBN_DBLCLK } }));

    // Enter is the dialog's, Tab leaves the list, and the label's mnemonic comes back to it.
    received.clear();
    // Close is the default button, so Enter presses it although the list has the focus.
    press("Return");
    EXPECT_EQ(received, (Commands { { kClose, BN_CLICKED } }));
    press("Tab");
    EXPECT_EQ(focused_id(), kPlain);
    // A label cannot take the focus itself, so its mnemonic passes it on to the control after it.
    press("alt+h");
    EXPECT_EQ(focused_id(), kHistory);
    EXPECT_TRUE(list().hasFocus());
}

TEST_F(ListBoxWidget, ReadsAsAListOfItsLinesNamedByItsLabel)
{
    SendDlgItemMessage(m_dialog, kHistory, LB_SETCURSEL, 3, 0);
    m_bed->settle();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->role(), QAccessible::List);
    // The name is the label's text "&History:" without the mnemonic mark and the colon.
    EXPECT_EQ(view->text(QAccessible::Name).toStdString(), "History");
    ASSERT_EQ(view->childCount(), kLineCount);
    for (int line : { 0, 3, kLineCount - 1 }) {
        QAccessibleInterface* item = view->child(line);
        ASSERT_TRUE(item) << line;
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name).toStdString(), line_text(line));
        EXPECT_EQ(item->state().selected, line == 3) << line;
    }
}

} // namespace
