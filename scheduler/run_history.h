// The running set's history: every due moment's fate appended to the set's record file in the
// user's state folder as it happens, the file kept to the newest records, and each entry's last
// record kept in memory for the program list. A record that cannot be written is told once and
// changes nothing else: scheduling goes on.
#pragma once

#include "platform/win16.h"
#include "scheduler/due_moment.h"
#include "scheduler/run_record.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

// A set's file keeps its newest kKeptRunRecords records: it is trimmed back to them once it has
// grown kRunRecordTrimSlack past them.
constexpr std::size_t kKeptRunRecords = 2000;
constexpr std::size_t kRunRecordTrimSlack = 200;

// Opens the history of the set of szIniFile and nSchedule, once the set is claimed: reads the
// newest records (never the whole file), rewrites a file that is too long or damaged with the
// records that parse, and checks that the state folder can be written.
void open_run_history();

// A record of entry `index` (0 to 4) for a due moment, made now, with the entry's title.
RunRecord new_run_record(int index, RunFate fate, DueMoment due);
// Appends it to the file. A start with a known process (pid above 0) is remembered for its end.
void add_run_record(const RunRecord& record);

// The time check's records: each written after the start, or once the box is up.
void record_started(int index, DueMoment due, std::int64_t pid);
void record_not_started(int index, DueMoment due, UINT error);
void record_skipped(int index, DueMoment due);
// Called just before the entry's alarm box opens with `title`. The box is recorded as shown once
// a modal loop owned by the main window first waits (record_alarms_shown, on WM_ENTERIDLE), and
// as answered or snoozed when it returns with the user's answer; a box closed before its loop
// ever waited is recorded as shown then. A box taken down unanswered, as Korvalen ends, is shown
// and no more.
void expect_alarm_shown(int index, DueMoment due, const std::string& title);
void record_alarms_shown();
void record_alarm_closed(int index, DueMoment due, bool answered);
// The alarm's box was answered with Snooze: it comes back at `until`.
void record_alarm_snoozed(int index, DueMoment due, std::time_t until);

// A program whose start was recorded with its process has ended: the "ended" record, under the
// entry, due moment and title it was started with. A process not started so is passed over.
void record_program_end(std::int64_t pid, const ProgramEnd& end);

// Trims the file when it has grown past its bound. Called after a check, never on its way to a
// start.
void keep_run_history_bounded();

// The snoozes that open_run_history found still standing: Snoozed records of the last
// kSnoozesLookedBack_s seconds that no later record of their moment followed, newest first.
constexpr std::time_t kSnoozesLookedBack_s = std::time_t { 8 } * 24 * 60 * 60;
const std::vector<RunRecord>& standing_snoozes();

// The newest `count` records of the set, newest first.
std::vector<RunRecord> newest_run_records(std::size_t count);
// The last record of entry `index`, from memory.
const std::optional<RunRecord>& last_run_record(int index);

// The history of a set that this process does not run, such as the command line asks for.
struct RunHistoryRead {
    std::vector<RunRecord> records; // newest first
    std::string path;
    bool read = true; // false when the file is there but could not be read
    int error_number = 0;
};
RunHistoryRead read_run_history(LPCSTR schedule_file, int set, std::size_t count);
