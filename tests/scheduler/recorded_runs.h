// A set's history as the tests read it: each record as one short line, oldest first,
// "09:00:20 1 09:00 started": the local time it was recorded, the entry, the due minute and the
// fate in words.
#pragma once

#include "scheduler/record_fields.h"
#include "scheduler/run_history.h"
#include "scheduler/run_record_words.h"
#include "tests/scheduler/schedule_scenario.h"

#include <string>
#include <vector>

namespace scheduler_test {

inline std::string short_line(const RunRecord& record)
{
    return local_time_of(record.at).substr(11) + " " + std::to_string(record.entry) + " "
        + format_due(record.due).substr(11) + " " + fate_words(record);
}

inline std::vector<std::string> recorded_runs(const std::string& schedule_file, int set = 1)
{
    const RunHistoryRead history = read_run_history(schedule_file.c_str(), set, 10000);
    std::vector<std::string> lines;
    for (auto record = history.records.rbegin(); record != history.records.rend(); ++record)
        lines.push_back(short_line(*record));
    return lines;
}

} // namespace scheduler_test
