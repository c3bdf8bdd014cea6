// The user help file as the help engine reads it: every topic can be found and every link
// leads somewhere.
#include "platform/core/help/help_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

namespace {

// Three parent_path() steps lead from this source through tests/resources and tests to the
// project's root, where the resources folder is. A file that cannot be loaded throws with the
// loader's reason, which fails the calling test.
core::HelpDocument help_file()
{
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path()
        / "resources" / "korvalen.hlp";
    std::string reason;
    std::optional<core::HelpDocument> document = core::load_help_document(path.string(), reason);
    if (!document)
        throw std::runtime_error("cannot read " + path.string() + ": " + reason);
    return std::move(*document);
}

TEST(HelpFile, TopicsHaveUniqueNamesKeywordsAndContextNumbers)
{
    const core::HelpDocument document = help_file();
    // The minimum keeps a nearly empty document from passing just because the loop below has
    // little to check.
    ASSERT_GE(document.topics.size(), 10u);
    std::set<std::string> anchors;
    std::set<std::uint32_t> contexts;
    for (const core::HelpTopic& topic : document.topics) {
        // insert() reports false in second when the value is already in the set, which is how a
        // repeated anchor or context number is found.
        EXPECT_TRUE(anchors.insert(topic.anchor).second) << "twice: " << topic.anchor;
        EXPECT_FALSE(topic.keywords.empty()) << topic.anchor;
        // This has to stop the test, since the next line reads the number out of the optional.
        ASSERT_TRUE(topic.context.has_value()) << topic.anchor;
        EXPECT_TRUE(contexts.insert(*topic.context).second) << topic.anchor;
    }
    // The search list shows a keyword once: each leads to one topic.
    for (const core::HelpKeyword& entry : document.index)
        EXPECT_EQ(core::find_keyword(document, entry.keyword), &entry)
            << "twice: " << entry.keyword;
}

// All anchors are gathered before the first link is checked, because a topic may link to one
// further down.
TEST(HelpFile, EveryLinkLeadsToATopic)
{
    const core::HelpDocument document = help_file();
    std::set<std::string> anchors;
    for (const core::HelpTopic& topic : document.topics)
        anchors.insert(topic.anchor);
    // The raw string needs its own delimiter, re, because the pattern itself contains a bracket
    // followed by a quote, which would end a plain one.
    const std::regex link(R"re(href="([^"]*)")re");
    int links = 0;
    for (std::sregex_iterator at(document.html.begin(), document.html.end(), link), end; at != end;
         ++at, ++links) {
        const std::string target = (*at)[1];
        // Only links within the file are allowed. The check stops the test before the "#" is cut
        // off below, where "#alarms" is looked up as "alarms".
        ASSERT_TRUE(target.starts_with("#")) << "a link out of the help file: " << target;
        EXPECT_TRUE(anchors.contains(target.substr(1))) << "no topic " << target;
    }
    // Without a lower limit the test would pass if the pattern matched no link at all.
    EXPECT_GE(links, 10);
}

// The keys are wordings a user may look up, such as captions, settings and parts of messages.
// Several may lead to one topic, as three do to "alarms", so renaming an anchor or dropping a
// keyword in the help file fails here.
TEST(HelpFile, TheProgramsQuestionsFindTheirTopics)
{
    const core::HelpDocument document = help_file();
    struct Case {
        const char* key;
        const char* anchor;
    };
    const Case cases[] = {
        { "WinExec status = 5", "program-does-not-start" },
        { "Alarm only", "alarms" },
        { "Snooze", "alarms" },
        { "RingMinutes", "alarms" },
        { "KORVALEN.INI", "file-format" },
        { "Print Setup", "printing" },
        { "Run once only", "skip-once" },
        { "Catch up if missed", "catch-up" },
        { "set number", "sets" },
        { "start at login", "autostart" },
        { "--history", "history" },
        { "cannot record its runs", "history" },
        { "has changes that are not saved", "unsaved-changes" },
        { "Switch it on now", "unsaved-changes" },
    };
    for (const Case& c : cases) {
        const core::HelpKeyword* found = core::find_keyword(document, c.key);
        // A missing keyword gives a null pointer, so the test must stop before the anchor is read.
        ASSERT_NE(found, nullptr) << c.key;
        EXPECT_EQ(found->anchor, c.anchor) << c.key;
    }
}

} // namespace
