/*
 * Checks when a message box accepts an answer and which text goes with an alert. A box with
 * MB_ALERT refuses keys in its first second and held keys at any age, while clicks pass at once; a
 * plain box takes them all. MessageBox blocks until it is answered, so answers are queued on the
 * bed first, and the bed's simulated clock makes the times exact. The notice tests check
 * alert_notice by itself and then that only the alert box carries its result.
 */
#include "platform/core/dialogs/alert_box.h"
#include "tests/platform/core/layer_fixture.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <vector>

using namespace layer_test;

namespace {

using test_support::PrintTo;

enum class Input { Click, Key, HeldKey };

struct Answer {
    Input input;
    std::int64_t after_ms; // after the box opened or the previous answer was tried
};

struct AlertKeyCase {
    const char* name;
    UINT style;
    std::vector<Answer> answers; // tried in order until one answers the box
    // Refused keys leave the box open, and the next answer is tried.
    int keys_refused;
    std::int64_t answered_at_ms;
};

class AlertKeys : public testing::TestWithParam<AlertKeyCase> { };

TEST_P(AlertKeys, AnswerTheBoxOnlyWhenTheGuardAllows)
{
    const AlertKeyCase& row = GetParam();
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    const MainWindow window;
    for (const Answer& answer : row.answers) {
        if (answer.input == Input::Click)
            bed.answer_box(IDOK, answer.after_ms);
        else
            bed.answer_box_by_key(IDOK, answer.after_ms, answer.input == Input::HeldKey);
    }

    EXPECT_EQ(MessageBox(window, "Tea time", "Korvalen ALARM", row.style), IDOK);

    // The bed is new and the box opens at once, so its clock reads the sum of the delays tried.
    EXPECT_EQ(bed.now_ms(), row.answered_at_ms);
    ASSERT_EQ(bed.message_boxes().size(), 1u);
    EXPECT_EQ(bed.message_boxes()[0].keys_refused, row.keys_refused);
}

constexpr UINT kAlarm = MB_OK | MB_ICONEXCLAMATION | MB_ALERT;

// The first row tries keys at 0, 999 and 1000 ms: two are refused and the third answers, so the
// guard ends at exactly one second. In the second row held keys fail at 1500 and 6500, and a fresh
// press answers at 6500.
INSTANTIATE_TEST_SUITE_P(Boxes, AlertKeys,
    testing::Values(AlertKeyCase { "KeysInTheFirstSecondDoNothing", kAlarm,
                        { { Input::Key, 0 }, { Input::Key, 999 }, { Input::Key, 1 } }, 2, 1000 },
        AlertKeyCase { "AHeldKeyNeverAnswers", kAlarm,
            { { Input::HeldKey, 1500 }, { Input::HeldKey, 5000 }, { Input::Key, 0 } }, 2, 6500 },
        AlertKeyCase { "AClickAnswersAtOnce", kAlarm, { { Input::Click, 0 } }, 0, 0 },
        AlertKeyCase { "APlainBoxTakesEvenAHeldKeyAtOnce", MB_OK | MB_ICONEXCLAMATION,
            { { Input::HeldKey, 0 } }, 0, 0 }),
    test_support::RowName());

// Each alert counts its second from its own opening: one opened inside another refuses keys
// in its first second while the older one takes them.
TEST(AlertKeys, ANestedAlertCountsItsOwnSecond)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    const MainWindow window;
    int inner = 0;
    // The inner box opens at 1000 from within the outer one. The key at 1500 finds it only 500 ms
    // old and is refused, the click closes it, and the last key, still at 1500, answers the outer
    // box, by then 1500 ms old.
    bed.wait(1000)
        .then([&] { inner = MessageBox(window, "inner", "B", kAlarm); })
        .answer_box_by_key(IDOK, 500)
        .answer_box(IDOK)
        .answer_box_by_key(IDOK);

    EXPECT_EQ(MessageBox(window, "outer", "A", kAlarm), IDOK);

    EXPECT_EQ(inner, IDOK);
    EXPECT_EQ(bed.now_ms(), 1500);
    ASSERT_EQ(bed.message_boxes().size(), 2u);
    // Boxes are listed in the order they opened, so the outer one is first.
    EXPECT_EQ(bed.message_boxes()[0].keys_refused, 0);
    EXPECT_EQ(bed.message_boxes()[1].keys_refused, 1);
}

struct NoticeCase {
    const char* name;
    const char* text;
    const char* caption;
    core::AlertNotice notice;
};

class AlertNotices : public testing::TestWithParam<NoticeCase> { };

TEST_P(AlertNotices, TakeTheCaptionAndTheLineThatSaysWhat)
{
    const NoticeCase& row = GetParam();
    const core::AlertNotice notice = core::alert_notice(row.text, row.caption);
    EXPECT_EQ(notice.summary, row.notice.summary);
    EXPECT_EQ(notice.body, row.notice.body);
}

// The second line is preferred as the one that says what happened, and later lines are dropped. If
// it is empty the whole text is the body, line break included.
INSTANTIATE_TEST_SUITE_P(Texts, AlertNotices,
    testing::Values(
        NoticeCase { "OneLine", "Tea time", "Korvalen ALARM", { "Korvalen ALARM", "Tea time" } },
        NoticeCase { "SecondLine", "WinExec status = 2\nBackup: backup.sh was not found\nmore",
            "Error", { "Error", "Backup: backup.sh was not found" } },
        NoticeCase { "EmptySecondLine", "WinExec status = 2\n", "Error",
            { "Error", "WinExec status = 2\n" } }),
    test_support::RowName());

// Only an alert brings a notification with it.
TEST(AlertNotices, GoWithAlertBoxesOnly)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    const MainWindow window;
    bed.answer_box(IDOK).answer_box(IDOK);
    MessageBox(window, "Tea time", "Korvalen ALARM", kAlarm);
    MessageBox(window, "Saved", "Note", MB_OK);
    ASSERT_EQ(bed.message_boxes().size(), 2u);
    // Stops the test if there is no notice, since the next line dereferences it.
    ASSERT_TRUE(bed.message_boxes()[0].alert);
    EXPECT_EQ(bed.message_boxes()[0].alert->body, "Tea time");
    EXPECT_FALSE(bed.message_boxes()[1].alert);
}

} // namespace
