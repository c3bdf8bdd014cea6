/*
 * Follows a help request from WinHelp to the page the viewer is asked to show, and checks the
 * parser that finds topics and keywords in the help file. The fixture writes a small HTML file
 * into a temporary folder, and the bed records each request it is given. A request that cannot be
 * met leaves no record: a missing file brings up a message box, and an unknown command only fails.
 */
#include "platform/core/help/help_document.h"
#include "tests/platform/core/layer_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace layer_test;
using Page = core::HelpRequest::Page;

namespace {

// Each anchor tries another form: spaces around the semicolons, capital tag names with an unquoted
// name and single quotes, an entity inside a keyword, and a keyword made of several words. The
// anchor in the comment and the link with only an href must not become topics.
constexpr std::string_view kHelpFile = R"(<html><body>
<!-- Not a topic: <a name="comment" data-keywords="hidden"></a> -->
<h1>Contents</h1>
<h2><a name="alarms" data-keywords="Alarm; sound ;wave file" data-context="30"></a>Alarms</h2>
<h2><A NAME=times data-keywords='AM &amp; PM;time'></A>Times</h2>
<h2><a name="files" data-keywords="alarm sound file"></a>Files</h2>
<p><a href="#alarms">Alarms</a> is a link, not a topic.</p>
</body></html>
)";

// The folder is declared before the path made from it, and the bed before the window. The
// constructor body writes the file when all of them exist.
class Help : public testing::Test {
protected:
    Help() { write_bytes(m_help_file, kHelpFile); }

    BOOL help(UINT command, std::uintptr_t data = 0)
    {
        return WinHelp(m_main, m_help_file.c_str(), command, data);
    }
    // WinHelp has one integer parameter for a number or a text, depending on the command, so the
    // text travels as its address and must live until the call is over.
    static std::uintptr_t key(const char* text) { return reinterpret_cast<std::uintptr_t>(text); }

    TempDir m_dir;
    std::string m_help_file = m_dir.file("korvalen.hlp");
    headless::TestBed m_bed { "2026-12-21 09:00:00", "UTC", &test_resources() };
    const MainWindow m_main;
};

TEST_F(Help, EachCommandOpensItsPage)
{
    struct Case {
        const char* name;
        UINT command;
        std::uintptr_t data;
        Page page;
        const char* anchor;
        const char* search_keyword;
    };
    // Keywords sort without regard to case as Alarm, alarm sound file, AM & PM, sound, time, wave
    // file. A search lands on the first one not before the key: "SO" gives sound, "gong" falls
    // after AM & PM and also gives sound, and "zebra" is past the end and gives the last. HELP_KEY
    // needs a full match, which ignores case too, and opens the search when there is none.
    const Case cases[] = {
        { "Contents", HELP_CONTENTS, 0, Page::Contents, "", "" },
        { "SearchWithEmptyKeyAtFirstKeyword", HELP_PARTIALKEY, key(""), Page::Search, "", "Alarm" },
        { "SearchWithNullKeyAtFirstKeyword", HELP_PARTIALKEY, 0, Page::Search, "", "Alarm" },
        { "SearchAtFirstKeywordNotBeforeTheKey", HELP_PARTIALKEY, key("SO"), Page::Search, "",
            "sound" },
        { "SearchPastTheLastKeyword", HELP_PARTIALKEY, key("zebra"), Page::Search, "",
            "wave file" },
        { "KeyShowsItsTopic", HELP_KEY, key("am & pm"), Page::Topic, "times", "" },
        { "UnknownKeyOpensTheSearch", HELP_KEY, key("gong"), Page::Search, "", "sound" },
        { "ContextShowsItsTopic", HELP_CONTEXT, 30, Page::Topic, "alarms", "" },
        { "UnknownContextShowsContents", HELP_CONTEXT, 99, Page::Contents, "", "" },
        { "HelpOnHelp", HELP_HELPONHELP, 0, Page::HelpOnHelp, "", "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(help(c.command, c.data), TRUE) << c.name;
        // The cases share one bed and its record grows, so the last entry is the one this call
        // made.
        const headless::HelpShown& shown = m_bed.help().calls().back();
        EXPECT_EQ(shown.command, c.command) << c.name;
        EXPECT_EQ(shown.owner, m_main) << c.name;
        EXPECT_EQ(shown.file, m_help_file) << c.name;
        EXPECT_EQ(shown.page, c.page) << c.name;
        EXPECT_EQ(shown.anchor, c.anchor) << c.name;
        EXPECT_EQ(shown.search_keyword, c.search_keyword) << c.name;
    }
    EXPECT_TRUE(m_bed.help().viewer_open());
    EXPECT_TRUE(m_bed.message_boxes().empty());
}

TEST_F(Help, QuitClosesTheViewer)
{
    // Opens the viewer first; otherwise its being closed below would prove nothing.
    ASSERT_EQ(help(HELP_INDEX), TRUE);
    EXPECT_EQ(help(HELP_QUIT), TRUE);
    EXPECT_FALSE(m_bed.help().viewer_open());
    EXPECT_EQ(m_bed.help().calls().back().command, HELP_QUIT);
}

TEST_F(Help, AMissingHelpFileIsReportedToTheWindowAndNothingOpens)
{
    const std::string missing = m_dir.file("none.hlp");
    // Queued before the call, because WinHelp reports the missing file in a box and waits for its
    // answer.
    m_bed.answer_box(IDOK);

    EXPECT_EQ(WinHelp(m_main, missing.c_str(), HELP_PARTIALKEY, key("")), FALSE);

    ASSERT_EQ(m_bed.message_boxes().size(), 1u);
    const headless::ShownMessageBox& box = m_bed.message_boxes()[0];
    EXPECT_EQ(box.text,
        "Cannot open the help file " + missing
            + ": No such file or directory\nInstall Korvalen again (./run.sh, or cmake --install) "
              "to put the help file back.");
    EXPECT_EQ(box.owner, m_main);
    EXPECT_TRUE(m_bed.help().calls().empty());
    EXPECT_FALSE(m_bed.help().viewer_open());
    // Neither quitting nor help on help needs the file.
    EXPECT_EQ(WinHelp(m_main, missing.c_str(), HELP_HELPONHELP, 0), TRUE);
    EXPECT_EQ(m_bed.help().calls().back().page, Page::HelpOnHelp);
    EXPECT_FALSE(m_bed.help().calls().back().has_document);
    EXPECT_EQ(WinHelp(m_main, missing.c_str(), HELP_QUIT, 0), TRUE);
    // Still the one box from the first call, so the last two requests succeeded without a report.
    EXPECT_EQ(m_bed.message_boxes().size(), 1u);
}

TEST_F(Help, UnknownCommandFailsQuietly)
{
    // The help file exists here, so the failure comes from the command alone.
    EXPECT_EQ(help(0x0042), FALSE);
    EXPECT_TRUE(m_bed.help().calls().empty());
    EXPECT_TRUE(m_bed.message_boxes().empty());
}

TEST(HelpDocument, TopicsAndTheKeywordIndexComeFromTheAnchors)
{
    core::HelpDocument document = core::parse_help_document("x.hlp", std::string(kHelpFile));

    // Three topics, so the commented anchor and the plain link were passed over.
    ASSERT_EQ(document.topics.size(), 3u);
    EXPECT_EQ(document.topics[0].anchor, "alarms");
    EXPECT_EQ(document.topics[0].context, 30u);
    EXPECT_EQ(document.topics[1].anchor, "times");
    // The entity is decoded after the list is split; the semicolon that ends it does not separate
    // keywords.
    EXPECT_EQ(document.topics[1].keywords, (std::vector<std::string> { "AM & PM", "time" }));
    EXPECT_FALSE(document.topics[2].context.has_value());
    std::vector<std::string> index;
    for (const core::HelpKeyword& entry : document.index)
        index.push_back(entry.keyword + "->" + entry.anchor);
    // Comparing plain bytes would put "AM & PM" first, since a capital M sorts before a small l.
    // Each keyword leads to its own anchor, so a topic with three keywords appears three times.
    EXPECT_EQ(index,
        (std::vector<std::string> { "Alarm->alarms", "alarm sound file->files", "AM & PM->times",
            "sound->alarms", "time->times", "wave file->alarms" }));
}

} // namespace
