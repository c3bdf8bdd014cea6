// The change panel as a screen reader finds it through Qt's accessibility interfaces on the real
// widgets: every control's role and name, the edits' labels, the Days group's boxes, the focus,
// and names that follow the panel's texts.
#include "tests/desktop/support/qt_layer_bed.h"

#include "panels/change_panel.h"
#include "platform/core/backend/native_input.h"
#include "platform/win16.h"
#include "program/control_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/desktop/support/x_desktop.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include <cstring>
#include <string>
#include <vector>

using namespace desktop;

namespace {

// One element of the accessibility tree, copied out flat so that tests can search by role and
// name. The interface pointer is not owned here; Qt manages it, and it must not be used once the
// panel's widget is gone.
struct Node {
    QAccessible::Role role;
    std::string name;
    std::string parent_name;
    QAccessibleInterface* iface;
};

// Walks depth first and adds each child before its own children, so nodes stand in tree order. The
// element passed in first is not added itself, and a null child is passed over.
void collect(QAccessibleInterface* parent, std::vector<Node>& nodes)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (!child)
            continue;
        nodes.push_back({ child->role(), child->text(QAccessible::Name).toStdString(),
            parent->text(QAccessible::Name).toStdString(), child });
        collect(child, nodes);
    }
}

// Opens the real change panel on a known entry for each test. SetUp fills the global schedule
// entry and selects it before opening the panel, because the tests expect the panel to show those
// values from the start.
class ChangePanelAccessibility : public testing::Test {
protected:
    void SetUp() override
    {
        // The check comes before the bed is built, so a machine without a display skips the test
        // instead of trying to create widgets.
        SKIP_WITHOUT_X_DISPLAY();
        m_bed = std::make_unique<QtLayerBed>(QStringLiteral("Fusion"), 10);
        SCHED_S& entry = TheSched[1];
        // The entry is a global that outlives a test, so it is cleared first and nothing set
        // earlier can leak into the panel.
        entry = {};
        std::strcpy(entry.title, "Mail");
        std::strcpy(entry.program, "/usr/bin/true");
        entry.hour = 7;
        entry.min = 15;
        // Only the first day is set, which lets a test tell a ticked box (Mon) from an unticked
        // one (Tue).
        entry.valid_days[0] = 1;
        nCurrentPgm = 1;
        ASSERT_TRUE(m_bed->main_window_active()) << "the main window did not become active";
        m_panel = m_bed->open("CHANGEDLG", CHGDSPMsgProc);
    }

    // GoogleTest calls this even when SetUp skipped or failed; m_bed may then still be empty, and
    // resetting an empty pointer does nothing.
    void TearDown() override { m_bed.reset(); }

    std::vector<Node> tree() const
    {
        std::vector<Node> nodes;
        collect(QAccessible::queryAccessibleInterface(m_bed->widget(m_panel)), nodes);
        return nodes;
    }

    // The one node of that role and name; fails the test when there is none or more.
    static const Node* find(
        const std::vector<Node>& nodes, QAccessible::Role role, const std::string& name)
    {
        // The result points into the caller's vector, so that vector must outlive it. A wrong
        // count is a non-fatal failure, so a caller looping over many names reports each missing
        // or doubled one, but a caller that uses the result has to check it for null.
        const Node* found = nullptr;
        int count = 0;
        for (const Node& node : nodes) {
            if (node.role == role && node.name == name) {
                found = &node;
                ++count;
            }
        }
        EXPECT_EQ(count, 1) << "role " << role << " name \"" << name << "\"";
        return count == 1 ? found : nullptr;
    }

    QAccessibleInterface* control(int id) const
    {
        return QAccessible::queryAccessibleInterface(m_bed->control(m_panel, id));
    }

    std::unique_ptr<QtLayerBed> m_bed;
    HWND m_panel = 0;
};

TEST_F(ChangePanelAccessibility, EveryControlHasItsRoleAndName)
{
    const std::vector<Node> nodes = tree();
    // Role and name are matched together: the static "Title:" and the edit "Title" are separate
    // rows, and a second element with the same pair would fail the test too.
    const struct {
        QAccessible::Role role;
        const char* name;
    } expected[] = {
        { QAccessible::StaticText, "Title:" },
        { QAccessible::EditableText, "Title" },
        { QAccessible::StaticText, "Program:" },
        { QAccessible::EditableText, "Program" },
        { QAccessible::Grouping, "Days" },
        { QAccessible::SpinBox, "Time" },
        { QAccessible::Button, "Hour up" },
        { QAccessible::Button, "Hour down" },
        { QAccessible::Button, "Minute up" },
        { QAccessible::Button, "Minute down" },
        { QAccessible::CheckBox, "Skip next run" },
        { QAccessible::CheckBox, "Alarm only" },
        { QAccessible::CheckBox, "Run once only" },
        { QAccessible::CheckBox, "Catch up if missed" },
        { QAccessible::RadioButton, "Am" },
        { QAccessible::RadioButton, "Pm" },
        { QAccessible::Button, "Ok" },
        { QAccessible::Button, "Cancel" },
        { QAccessible::Button, "Browse" },
    };
    for (const auto& [role, name] : expected)
        find(nodes, role, name);

    // The group holds its seven boxes in tab order, and nothing else.
    const Node* days = find(nodes, QAccessible::Grouping, "Days");
    ASSERT_TRUE(days);
    std::vector<std::string> boxes;
    // Only direct children are visited. An extra child would lengthen the list of names and a
    // changed tab order would rearrange it, so the one comparison below catches both.
    for (int i = 0; i < days->iface->childCount(); ++i) {
        QAccessibleInterface* box = days->iface->child(i);
        EXPECT_EQ(box->role(), QAccessible::CheckBox);
        boxes.push_back(box->text(QAccessible::Name).toStdString());
    }
    EXPECT_EQ(
        boxes, (std::vector<std::string> { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" }));
    EXPECT_TRUE(control(kFirstDayBox)->state().checked);
    EXPECT_FALSE(control(kFirstDayBox + 1)->state().checked);
    // Hour 7 from SetUp lies before noon, so Am has to be the checked button of the pair.
    EXPECT_TRUE(control(kAmButton)->state().checked);
    EXPECT_FALSE(control(kPmButton)->state().checked);
    EXPECT_EQ(control(kTitleEdit)->text(QAccessible::Value).toStdString(), "Mail");

    // Each edit is labelled by the static before it.
    for (const auto& [edit_id, label] :
        { std::pair { kTitleEdit, "Title:" }, std::pair { kProgramEdit, "Program:" } }) {
        // Exactly one label is required before front() is read, as an empty list has no first
        // element.
        const auto labels = control(edit_id)->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << label;
        EXPECT_EQ(labels.front().first->text(QAccessible::Name).toStdString(), label);
    }
}

// The focused control is reported as focused, and the report moves with the layer's focus.
TEST_F(ChangePanelAccessibility, TheFocusedControlIsReportedFocused)
{
    EXPECT_TRUE(control(kTitleEdit)->state().focused);
    // Keys are only posted here; settle() lets them take effect, so the focus must not be read
    // before it. Counting Title as the first stop, one Tab reaches Program, eight more reach the
    // time as the tenth stop, and another reaches Am.
    core::post_key(VK_TAB, {});
    m_bed->settle();
    EXPECT_FALSE(control(kTitleEdit)->state().focused);
    EXPECT_TRUE(control(kProgramEdit)->state().focused);
    for (int tab = 0; tab < 8; ++tab)
        core::post_key(VK_TAB, {});
    m_bed->settle();
    EXPECT_TRUE(control(kTimeStatic)->state().focused);
    EXPECT_TRUE(control(kTimeStatic)->state().focusable);
    core::post_key(VK_TAB, {});
    m_bed->settle();
    EXPECT_TRUE(control(kAmButton)->state().focused);
}

// The caller must know that the element has a value interface, since the pointer is used
// unchecked; the test below asserts that first.
std::string value_of(QAccessibleInterface* time)
{
    return time->valueInterface()->currentValue().toString().toStdString();
}

// The names and the time's value follow the panel: an arrow step and Pm change the time as
// read, Alarm only turns the Program edit into the Sound edit.
TEST_F(ChangePanelAccessibility, NamesAndTheTimesValueFollowThePanel)
{
    QAccessibleInterface* time = control(kTimeStatic);
    ASSERT_TRUE(time->valueInterface());
    ASSERT_TRUE(time->textInterface());
    EXPECT_EQ(value_of(time), "7:15 AM");
    EXPECT_EQ(time->textInterface()->text(0, -1).toStdString(), "7:15 AM");
    EXPECT_EQ(time->text(QAccessible::Accelerator).toStdString(), "Alt+K");

    // One line-up step adds an hour and leaves the minutes alone, so 7:15 AM becomes 8:15 AM. The
    // end-of-scroll message finishes the press, as a real scroll bar does when the button is let
    // go.
    core::post_scroll(GetDlgItem(m_panel, kHourArrows), SB_LINEUP);
    core::post_scroll(GetDlgItem(m_panel, kHourArrows), SB_ENDSCROLL);
    m_bed->settle();
    EXPECT_EQ(value_of(time), "8:15 AM");

    // Both clicks are posted before a single settle. Pm changes only the half of the day, from
    // 8:15 AM to 8:15 PM, and the same interface fetched at the start must report it, without
    // being queried again.
    core::post_click(GetDlgItem(m_panel, kPmButton));
    core::post_click(GetDlgItem(m_panel, kAlarmOnlyBox));
    m_bed->settle();
    EXPECT_EQ(value_of(time), "8:15 PM");
    EXPECT_EQ(control(kProgramLabel)->text(QAccessible::Name).toStdString(), "Sound:");
    EXPECT_EQ(control(kProgramEdit)->text(QAccessible::Name).toStdString(), "Sound");
}

} // namespace
