// A set's history as the tests read it: each record as one short line, oldest first,
// "09:00:20 1 09:00 started (process)": the local time it was recorded, the entry, the due
// minute and the fate in words, a started program's process id shown only as there.
#pragma once

#include "scheduler/record_fields.h"
#include "scheduler/run_history.h"
#include "scheduler/run_record_words.h"
#include "tests/scheduler/schedule_scenario.h"

#include <regex>
#include <string>
#include <vector>

namespace scheduler_test {

inline std::string short_line(const RunRecord& record)
{
    const std::string words = std::regex_replace(
        fate_words(record), std::regex(R"(\(process [1-9][0-9]*\))"), "(process)");
    return local_time_of(record.at).substr(11) + " " + std::to_string(record.entry) + " "
        + format_due(record.due).substr(11) + " " + words;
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
