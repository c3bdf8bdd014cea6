// The real program on the real clock and its real 30-second timer: an entry set for the minute
// in which the first tick falls starts its program at that tick, and the set's history in the
// user's state folder says so.
#include "platform/win16.h"
#include "scheduler/run_history.h"
#include "tests/desktop/support/first_tick.h"
#include "tests/desktop/support/program_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace desktop;

namespace {

using SchedulerRealClock = ProgramFixture;

TEST_F(SchedulerRealClock, TheFirstTickStartsAnEntryDueInItsMinute)
{
    const TempDir dir;
    const std::string script = dir.file("fired.sh");
    const std::string fired = dir.file("fired");
    write_bytes(script, "#!/bin/sh\necho \"$2\" > \"$1.part\" && mv \"$1.part\" \"$1\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    const std::string time = first_tick_time();
    m_copy.write_schedule("[Schedule1-Entry1]\nTitle=Tick\nProgram=" + script + " " + fired
        + " tick\nEnabled=1\nIgnoreNext=0\nRunOnce=0\nAlarm=0\nTime=" + time + "\nDays=SMTWHFA\n");
    ASSERT_NO_FATAL_FAILURE(start({ "1" }, "Korvalen 1"));

    EXPECT_TRUE(wait_until([&] { return std::filesystem::exists(fired); }, kFirstTickTimeout))
        << "nothing started for an entry set for " << time;
    EXPECT_EQ(read_bytes(fired), "tick\n");
    // The start, then the end of the script, which returns 0 at once.
    std::vector<RunRecord> records;
    EXPECT_TRUE(wait_until(
        [&] {
            records = read_run_history(m_copy.schedule_file().c_str(), 1, 5).records;
            return records.size() == 2;
        },
        kProgramTimeout))
        << records.size() << " runs recorded in "
        << RunRecordFile(m_copy.schedule_file().c_str(), 1).path();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].fate, RunFate::Started);
    EXPECT_GT(records[1].pid, 0);
    EXPECT_EQ(records[0].fate, RunFate::Ended);
    EXPECT_EQ(records[0].end.exit_code, 0);
    for (const RunRecord& record : records) {
        EXPECT_EQ(record.entry, 1);
        EXPECT_EQ(record.title, "Tick");
    }

    ASSERT_NO_FATAL_FAILURE(expect_clean_exit());
    EXPECT_EQ(ini_value(m_copy.schedule(), "Schedule1-Entry1", "Enabled"), "1");
}

} // namespace
