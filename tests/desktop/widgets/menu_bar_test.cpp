// The main window's menu bar on the real widgets: one bar for File and Help, Help at its right
// end, and items named without their shortcut, which they carry as their own.
#include "tests/desktop/support/qt_layer_bed.h"
#include "tests/desktop/support/x_desktop.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <string>
#include <vector>

using namespace desktop;

namespace {

// The cast is unchecked: the bed's main window must be a QMainWindow.
QMenuBar& bar_of(const QtLayerBed& bed)
{
    return *static_cast<QMainWindow*>(bed.widget(bed.main_window()))->menuBar();
}

// Compares the whole text, mnemonic mark included, so callers pass "&File" and not "File". The
// result is null both when no item matches and when the matching item has no menu.
QMenu* popup(QMenuBar& bar, const QString& text)
{
    for (QAction* action : bar.actions()) {
        if (action->text() == text)
            return action->menu();
    }
    return nullptr;
}

TEST(MenuBar, HoldsFileAndHelpWithHelpAtTheRightEnd)
{
    SKIP_WITHOUT_X_DISPLAY();
    QtLayerBed bed(QStringLiteral("Fusion"), 10);
    ASSERT_TRUE(bed.main_window_active()) << "the main window did not become active";
    QMenuBar& bar = bar_of(bed);

    // Collected in the bar's own order, so the comparison also fails on a swapped, doubled or
    // extra menu.
    std::vector<std::string> popups;
    for (QAction* action : bar.actions()) {
        if (action->menu())
            popups.push_back(action->text().toStdString());
    }
    EXPECT_EQ(popups, (std::vector<std::string> { "&File", "&Help" }));
    // Help must be an ordinary item of the bar, not a second bar put in its corner.
    EXPECT_EQ(bar.cornerWidget(Qt::TopRightCorner), nullptr);
    QMenu* file = popup(bar, QStringLiteral("&File"));
    QMenu* help = popup(bar, QStringLiteral("&Help"));
    ASSERT_TRUE(file && help);
    const QRect file_place = bar.actionGeometry(file->menuAction());
    const QRect help_place = bar.actionGeometry(help->menuAction());
    EXPECT_LT(file_place.right(), help_place.left());
    // Help has to end less than its own width from the bar's right edge: in a bar 600 px wide, a
    // Help item of 50 px must end beyond 550.
    EXPECT_GT(help_place.right(), bar.width() - help_place.width());
}

// A screen reader hears "Print Schedules" with Ctrl+P as its shortcut, and the menu shows the
// shortcut in its own column.
TEST(MenuBar, ItemsCarryTheirShortcutApartFromTheirName)
{
    SKIP_WITHOUT_X_DISPLAY();
    QtLayerBed bed(QStringLiteral("Fusion"), 10);
    ASSERT_TRUE(bed.main_window_active()) << "the main window did not become active";
    QMenuBar& bar = bar_of(bed);
    struct Item {
        const char* popup;
        const char* name;
        const char* shortcut;
    };
    // An empty shortcut means that the accelerator is not checked for that item.
    for (const Item& item :
        { Item { "&File", "Print Schedules", "Ctrl+P" }, Item { "&File", "Exit", "Ctrl+Q" },
            Item { "&Help", "Contents", "F1" }, Item { "&Help", "Search", "" } }) {
        QMenu* menu = popup(bar, QString::fromLatin1(item.popup));
        ASSERT_TRUE(menu) << item.popup;
        QAccessibleInterface* menu_access = QAccessible::queryAccessibleInterface(menu);
        ASSERT_TRUE(menu_access);
        int found = 0;
        for (int i = 0; i < menu_access->childCount(); ++i) {
            QAccessibleInterface* child = menu_access->child(i);
            const QString name = child->text(QAccessible::Name);
            // A tab in the name would mean that the shortcut is still part of the text. This is
            // checked for every child of the menu, not just the one looked for.
            EXPECT_FALSE(name.contains(QLatin1Char('\t'))) << name.toStdString();
            if (name == QLatin1String(item.name)) {
                ++found;
                if (*item.shortcut) {
                    EXPECT_EQ(child->text(QAccessible::Accelerator).toStdString(), item.shortcut);
                }
            }
        }
        // Counting the matches catches a doubled item as well as a missing one.
        EXPECT_EQ(found, 1) << item.name;
    }
}

} // namespace
