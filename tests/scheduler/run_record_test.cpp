// A run record's line: every fate reads back as written, in any time zone, and a line that is
// cut, garbled or of a later version is no record.
#include "platform/headless/local_time.h"
#include "platform/headless/test_bed.h"
#include "scheduler/record_fields.h"
#include "scheduler/run_record.h"
#include "scheduler/run_record_words.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test_support::PrintTo;

// Fills the fields that every fate shares; callers add what their fate needs on top. The time is
// parsed as local time, so each caller has a test bed standing first, and the record is made 20
// seconds after its due minute, which lets a test tell the two times apart.
RunRecord base(RunFate fate)
{
    RunRecord record;
    record.fate = fate;
    record.at = headless::parse_local_time("2026-12-21 18:05:20");
    record.entry = 2;
    // The result of parse_due is dereferenced unchecked, so this literal must stay a due minute
    // that parses.
    record.due = *parse_due("2026-12-21T18:05");
    record.title = "Backup";
    return record;
}

// One record of each fate, with what the fate says.
std::vector<RunRecord> one_of_each()
{
    // The order is part of the contract: FateWordsCase picks records by index, so a new one goes
    // at the end or the indices in the Fates rows must move with it.
    std::vector<RunRecord> records;
    RunRecord started = base(RunFate::Started);
    started.pid = 4242;
    records.push_back(started);
    RunRecord ended = base(RunFate::Ended);
    // Exit code, signal name, run time in milliseconds. The words round down to whole seconds, so
    // 2500 reads as "after 2 s".
    ended.end = { 3, "", 2500 };
    records.push_back(ended);
    RunRecord killed = base(RunFate::Ended);
    // A signal name replaces the exit code in the words; 303000 ms is 303 s, read as "5 min 3 s".
    killed.end = { 0, "SIGKILL", 303000 };
    records.push_back(killed);
    RunRecord failed = base(RunFate::NotStarted);
    failed.start_error = 2;
    failed.start_reason = "not found";
    records.push_back(failed);
    records.push_back(base(RunFate::AlarmShown));
    records.push_back(base(RunFate::AlarmAnswered));
    records.push_back(base(RunFate::Skipped));
    // One missed record for each reason listed, taking indices 7 to 10 in this order.
    for (const MissReason reason : { MissReason::NotRunning, MissReason::Asleep,
             MissReason::ClockSetForward, MissReason::CheckTooLate }) {
        RunRecord missed = base(RunFate::Missed);
        missed.miss_reason = reason;
        records.push_back(missed);
    }
    RunRecord run_now = base(RunFate::RunNow);
    run_now.pid = 7;
    records.push_back(run_now);
    records.push_back(base(RunFate::CaughtUp));
    RunRecord snoozed = base(RunFate::Snoozed);
    // Ten minutes on from 18:05:20, which the words show as 6:15:20 PM.
    snoozed.until = snoozed.at + 600;
    records.push_back(snoozed);
    return records;
}

TEST(RunRecord, EveryFateReadsBackAsWrittenInAnyTimeZone)
{
    // St. John's and Kathmandu have offsets that are not whole hours, so the minutes of the offset
    // must survive the round trip too.
    for (const char* tz : { "UTC", "Europe/Berlin", "America/St_Johns", "Asia/Kathmandu" }) {
        // Made anew for each zone and before the records, because their local times are parsed in
        // the zone it sets.
        headless::TestBed bed("2026-12-21 09:00:00", tz);
        for (RunRecord record : one_of_each()) {
            // A summer time against a due minute in December: in Berlin the offset is then +02:00
            // rather than +01:00, so a fixed winter offset would not read back equal.
            record.at = headless::parse_local_time("2026-07-01 18:05:20");
            // Holds the field separator, the escape character and the line end, each of which
            // would break the line apart if written raw.
            record.title = "Tab\there, back\\slash\nand line";
            const std::string line = format_run_record(record);
            // The history keeps one record to a line, so a raw line end in the title would split
            // it in two.
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
            EXPECT_EQ(parse_run_record(line), record) << tz << ": " << line;
        }
    }
}

TEST(RunRecord, LineSaysWhatHappenedInFieldsSeparatedByTabs)
{
    headless::TestBed bed("2026-12-21 09:00:00", "Europe/Berlin");
    RunRecord ended = base(RunFate::Ended);
    ended.at = headless::parse_local_time("2026-12-21 18:05:20");
    ended.end = { 0, "SIGTERM", 1500 };
    // The recorded time carries its offset, the due minute has neither seconds nor offset. What
    // belongs to the fate follows the title: here the signal, in the place an exit code would
    // take, then the milliseconds unrounded.
    EXPECT_EQ(format_run_record(ended),
        "1\t2026-12-21T18:05:20+01:00\t2\t2026-12-21T18:05\tended\tBackup\tSIGTERM\t1500");
}

struct BadLine {
    const char* name;
    const char* line;
};

class NotARecord : public testing::TestWithParam<BadLine> { };

// Rejection is an empty optional, not an exception or a half-filled record.
TEST_P(NotARecord, IsPassedOver)
{
    headless::TestBed bed;
    EXPECT_EQ(parse_run_record(GetParam().line), std::nullopt) << GetParam().line;
}

// Most rows spoil one thing in a line that is otherwise well formed, so a failure points at one
// check. Several sit just past a limit: entries 0 and 6 around 1 to 5, hour 24, exit code 256.
// "CutInTheTitle" is caught by the process id missing after the title, since a shortened title
// alone looks like any other. WinExec reports success with values above 31, so 33 cannot be the
// error of a failed start.
INSTANTIATE_TEST_SUITE_P(Lines, NotARecord,
    testing::Values(BadLine { "Empty", "" }, BadLine { "Words", "not a record at all" },
        BadLine { "LaterVersion", "2\t2026-12-21T18:05:20+00:00\t2\t2026-12-21T18:05\tskipped\tB" },
        BadLine {
            "CutInTheTitle", "1\t2026-12-21T18:05:20+00:00\t2\t2026-12-21T18:05\tstarted\tBa" },
        BadLine { "CutInTheTime", "1\t2026-12-21T18:0" },
        BadLine { "FieldTooMany",
            "1\t2026-12-21T18:05:20+00:00\t2\t2026-12-21T18:05\tskipped\tB\textra" },
        BadLine { "UnknownFate", "1\t2026-12-21T18:05:20+00:00\t2\t2026-12-21T18:05\tlaunched\tB" },
        BadLine { "EntryZero", "1\t2026-12-21T18:05:20+00:00\t0\t2026-12-21T18:05\tskipped\tB" },
        BadLine { "EntrySix", "1\t2026-12-21T18:05:20+00:00\t6\t2026-12-21T18:05\tskipped\tB" },
        BadLine { "NoSuchDay", "1\t2026-02-30T18:05:20+00:00\t2\t2026-12-21T18:05\tskipped\tB" },
        BadLine {
            "HourPastTheDay", "1\t2026-12-21T18:05:20+00:00\t2\t2026-12-21T24:05\tskipped\tB" },
        BadLine {
            "OffsetWithoutSign", "1\t2026-12-21T18:05:20 00:00\t2\t2026-12-21T18:05\tskipped\tB" },
        BadLine { "BadEscape", "1\t2026-12-21T18:05:20+00:00\t2\t2026-12-21T18:05\tskipped\tB\\x" },
        BadLine {
            "NegativePid", "1\t2026-12-21T18:05:20+00:00\t2\t2026-12-21T18:05\tstarted\tB\t-4" },
        BadLine { "ExitCodePast255",
            "1\t2026-12-21T18:05:20+00:00\t2\t2026-12-21T18:05\tended\tB\t256\t10" },
        BadLine { "SignalInLowerCase",
            "1\t2026-12-21T18:05:20+00:00\t2\t2026-12-21T18:05\tended\tB\tsigkill\t10" },
        BadLine { "StartErrorFromSuccess",
            "1\t2026-12-21T18:05:20+00:00\t2\t2026-12-21T18:05\tnot-started\tB\t33\tok" },
        BadLine { "UnknownMissReason",
            "1\t2026-12-21T18:05:20+00:00\t2\t2026-12-21T18:05\tmissed\tB\tbored" },
        BadLine { "BinaryNoise", "\x01\x02\xff\tT\t\t\t" }),
    test_support::RowName());

struct FateWordsCase {
    const char* name;
    std::size_t record; // index in one_of_each()
    const char* words;
};

class FateWords : public testing::TestWithParam<FateWordsCase> { };

TEST_P(FateWords, SayWhatBecameOfTheRun)
{
    headless::TestBed bed;
    // at() throws on an index past the end, so a row out of step with the list fails instead of
    // reading stray memory.
    EXPECT_EQ(fate_words(one_of_each().at(GetParam().record)), GetParam().words);
}

// Missed, run-now and caught-up words name the due minute, 6:05 PM, not the 18:05:20 at which the
// record was made; the snoozed words give their end to the second.
INSTANTIATE_TEST_SUITE_P(Fates, FateWords,
    testing::Values(FateWordsCase { "Started", 0, "started (process 4242)" },
        FateWordsCase { "EndedWithACode", 1, "ended with exit code 3 after 2 s" },
        FateWordsCase { "EndedByASignal", 2, "was ended by SIGKILL after 5 min 3 s" },
        FateWordsCase { "NotStarted", 3, "could not start: not found (WinExec status 2)" },
        FateWordsCase { "AlarmShown", 4, "alarm shown" },
        FateWordsCase { "AlarmAnswered", 5, "alarm answered" },
        FateWordsCase { "Skipped", 6, "skipped (Skip next run)" },
        FateWordsCase { "MissedNotRunning", 7,
            "missed the run of Mon 21 Dec 6:05 PM: Korvalen was not running" },
        FateWordsCase {
            "MissedAsleep", 8, "missed the run of Mon 21 Dec 6:05 PM: the computer was asleep" },
        FateWordsCase { "MissedClockForward", 9,
            "missed the run of Mon 21 Dec 6:05 PM: the clock was set forward past it" },
        FateWordsCase {
            "MissedTooLate", 10, "missed the run of Mon 21 Dec 6:05 PM: the check came too late" },
        FateWordsCase {
            "RunNow", 11, "run now for the missed run of Mon 21 Dec 6:05 PM (process 7)" },
        FateWordsCase { "CaughtUp", 12, "caught up the missed run of Mon 21 Dec 6:05 PM" },
        FateWordsCase { "Snoozed", 13, "alarm snoozed until Mon 21 Dec 2026 6:15:20 PM" }),
    test_support::RowName());

} // namespace
