// The desktop shortcuts of the main menu: F1, Ctrl+P and Ctrl+Q choose Help > Contents, File >
// Print Schedules and File > Exit from either panel, and the panels' own keys stay as they are.
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "program/command_ids.h"
#include "program/control_ids.h"
#include "tests/support/program_dir.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using program_test::ProgramDir;

// WIN.INI in a folder of the test's own; the bed's one printer is the default.
class ShortcutProgram : public testing::Test {
protected:
    ShortcutProgram() { ::setenv("XDG_CONFIG_HOME", m_config.path().c_str(), 1); }
    ~ShortcutProgram() override { ::unsetenv("XDG_CONFIG_HOME"); }

    TempDir m_config;
    headless::TestBed m_bed;
    ProgramDir m_program { m_bed };
};

TEST_F(ShortcutProgram, F1OpensTheContentsAndCtrlPPrintsFromTheListPanel)
{
    m_program.install_help_file();
    m_bed.printing().set_printers(
        { { "Office", "CUPS", "ipp://localhost/printers/Office", true } });
    m_bed.key(VK_F1).key('P', { .control = true }).wait(1).close_main();

    EXPECT_EQ(m_program.run(), 0);

    ASSERT_FALSE(m_bed.help().calls().empty());
    EXPECT_EQ(m_bed.help().calls().front().command, HELP_INDEX);
    ASSERT_EQ(m_bed.printing().jobs().size(), 1u);
    EXPECT_TRUE(m_bed.printing().jobs().front()->printed);
    EXPECT_TRUE(m_bed.message_boxes().empty());
}

// In an edit of the change panel Ctrl+Q still ends the program, as File > Exit does, once the
// typed title is discarded.
TEST_F(ShortcutProgram, CtrlQExitsFromAnEditOfTheChangePanel)
{
    m_bed.menu(IDM_CHANGE1).type(kTitleEdit, "Tea").key('Q', { .control = true }).answer_box(IDNO);

    EXPECT_EQ(m_program.run(), 0);

    EXPECT_EQ(m_bed.main_window(), 0);
}

// The About box keeps the main window disabled, and its shortcuts with it; plain P and Q are
// the panel's keys, not the shortcuts.
TEST_F(ShortcutProgram, NoShortcutActsWhileTheAboutBoxIsOpenOrWithoutCtrl)
{
    bool main_window_after_keys = false;
    m_bed.menu(IDM_ABOUT)
        .wait(1)
        .key('Q', { .control = true })
        .key(VK_ESCAPE)
        .key('Q')
        .key('P')
        .wait(1)
        .then([&] { main_window_after_keys = m_bed.main_window() != 0; })
        .key('Q', { .control = true });

    EXPECT_EQ(m_program.run(), 0);

    EXPECT_TRUE(main_window_after_keys);
    EXPECT_TRUE(m_bed.printing().jobs().empty());
}

} // namespace
