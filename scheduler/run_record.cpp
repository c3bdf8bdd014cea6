/*
 * Writes a RunRecord as one tab-separated line and reads such a line back. Both directions go
 * through kFates: the writer looks up a fate's name there, the reader finds the fate by that name
 * together with the number of fields it must bring. That count is checked before a fate's own
 * fields are read, so parse_own_fields can index them directly. own_fields and parse_own_fields
 * mirror each other, and a change to one needs the same change in the other and in kFates.
 */
#include "scheduler/run_record.h"

#include "scheduler/record_fields.h"

#include <array>
#include <vector>

namespace {

constexpr std::string_view kVersion = "1";
// What comes before the fate's own fields: version, time, entry, due moment, fate, title.
constexpr std::size_t kCommonFields = 6;
// 2147483647, the largest value of a signed 32-bit number.
constexpr std::int64_t kLargestPid = 0x7fffffff;
constexpr std::int64_t kLargestExitCode = 255;
// 10^15 ms is over 31,000 years, and still far inside the range of std::int64_t.
constexpr std::int64_t kLargestDuration_ms = 1'000'000'000'000'000;

struct FateName {
    RunFate fate;
    std::string_view name;
    std::size_t own_fields;
};

// The names stand in history files already written, so renaming one makes its old lines
// unreadable. Both lookups search by value, so the order matters only for the first row, which
// name_of falls back on.
constexpr std::array kFates = {
    FateName { RunFate::Started, "started", 1 },
    FateName { RunFate::Ended, "ended", 2 },
    FateName { RunFate::NotStarted, "not-started", 2 },
    FateName { RunFate::AlarmShown, "alarm-shown", 0 },
    FateName { RunFate::AlarmAnswered, "alarm-answered", 0 },
    FateName { RunFate::Skipped, "skipped", 0 },
    FateName { RunFate::Missed, "missed", 1 },
    FateName { RunFate::RunNow, "run-now", 1 },
    FateName { RunFate::SkippedMissed, "skipped-missed", 0 },
    FateName { RunFate::CaughtUp, "caught-up", 1 },
    FateName { RunFate::Snoozed, "snoozed", 1 },
};

// Indexed by MissReason's numeric value, so the order must be that of the enum: "asleep" is at 1,
// as is MissReason::Asleep.
constexpr std::array<std::string_view, 4> kMissReasons
    = { "not-running", "asleep", "clock-set-forward", "check-too-late" };

const FateName& name_of(RunFate fate)
{
    for (const FateName& name : kFates) {
        if (name.fate == fate)
            return name;
    }
    return kFates.front();
}

// The views point into the caller's text and last only as long as it does. Empty fields are kept,
// so n tabs give n + 1 fields: "a", tab, tab, "b" gives "a", "" and "b", and an empty line gives
// one empty field.
std::vector<std::string_view> split_fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

// An exit code, or a signal's name such as SIGKILL or SIGRTMIN+3.
bool parse_end_status(std::string_view field, ProgramEnd& end)
{
    // A bare "SIG" falls through to the number below.
    if (field.starts_with("SIG") && field.size() > 3) {
        for (const char c : field.substr(3)) {
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-'))
                return false;
        }
        end.signal_name = field;
        return true;
    }
    const auto code = parse_whole(field, kLargestExitCode);
    if (!code)
        return false;
    end.exit_code = static_cast<int>(*code);
    return true;
}

// The fate's own fields, after the common ones.
bool parse_own_fields(const std::vector<std::string_view>& fields, RunRecord& record)
{
    // Empty for a fate without fields of its own, whose line ends with the title at index 5.
    const std::string_view first = fields.size() > kCommonFields ? fields[kCommonFields] : "";
    switch (record.fate) {
    case RunFate::Started:
    case RunFate::RunNow:
    case RunFate::CaughtUp: {
        const auto pid = parse_whole(first, kLargestPid);
        // On failure the record still gets a default here, but the false result makes
        // parse_run_record drop it whole.
        record.pid = pid.value_or(0);
        return pid.has_value();
    }
    case RunFate::Ended: {
        const auto ran_ms = parse_whole(fields[kCommonFields + 1], kLargestDuration_ms);
        record.end.ran_ms = ran_ms.value_or(0);
        return ran_ms && parse_end_status(first, record.end);
    }
    case RunFate::NotStarted: {
        // WinExec reports success from 32 up, so 31 is the highest error.
        const auto error = parse_whole(first, 31);
        const auto reason = unescape_field(fields[kCommonFields + 1]);
        record.start_error = static_cast<UINT>(error.value_or(0));
        record.start_reason = reason.value_or("");
        return error && reason;
    }
    case RunFate::Missed:
        for (std::size_t index = 0; index < kMissReasons.size(); ++index) {
            if (first == kMissReasons[index]) {
                record.miss_reason = static_cast<MissReason>(index);
                return true;
            }
        }
        return false;
    case RunFate::Snoozed: {
        const auto until = parse_instant(first);
        record.until = until.value_or(0);
        return until.has_value();
    }
    case RunFate::AlarmShown:
    case RunFate::AlarmAnswered:
    case RunFate::Skipped:
    case RunFate::SkippedMissed:
        return true;
    }
    return false;
}

// Each value brings its own leading tab, so a fate with none adds nothing. The number of tabs must
// equal the fate's own_fields in kFates: exit code 3 after 2000 ms gives tab, "3", tab, "2000",
// the two that "ended" asks for.
std::string own_fields(const RunRecord& record)
{
    switch (record.fate) {
    case RunFate::Started:
    case RunFate::RunNow:
    case RunFate::CaughtUp:
        return "\t" + std::to_string(record.pid);
    case RunFate::Ended:
        return "\t"
            + (record.end.signal_name.empty() ? std::to_string(record.end.exit_code)
                                              : record.end.signal_name)
            + "\t" + std::to_string(record.end.ran_ms);
    case RunFate::NotStarted:
        return "\t" + std::to_string(record.start_error) + "\t" + escape_field(record.start_reason);
    case RunFate::Missed:
        return "\t" + std::string(kMissReasons[static_cast<std::size_t>(record.miss_reason)]);
    case RunFate::Snoozed:
        return "\t" + format_instant(record.until);
    case RunFate::AlarmShown:
    case RunFate::AlarmAnswered:
    case RunFate::Skipped:
    case RunFate::SkippedMissed:
        break;
    }
    return {};
}

} // namespace

std::string format_run_record(const RunRecord& record)
{
    return std::string(kVersion) + "\t" + format_instant(record.at) + "\t"
        + std::to_string(record.entry) + "\t" + format_due(record.due) + "\t"
        + std::string(name_of(record.fate).name) + "\t" + escape_field(record.title)
        + own_fields(record);
}

std::optional<RunRecord> parse_run_record(std::string_view line)
{
    const std::vector<std::string_view> fields = split_fields(line);
    // The size is tested first, which makes the fixed indexes 0 to 5 valid from here on.
    if (fields.size() < kCommonFields || fields[0] != kVersion)
        return std::nullopt;
    RunRecord record;
    const FateName* fate = nullptr;
    for (const FateName& name : kFates) {
        if (fields[4] == name.name)
            fate = &name;
    }
    // The count must match exactly: an "ended" line has 6 + 2 = 8 fields, so one cut before its
    // last tab has 7 and is refused, as is one with a field too many.
    if (!fate || fields.size() != kCommonFields + fate->own_fields)
        return std::nullopt;
    record.fate = fate->fate;
    const auto at = parse_instant(fields[1]);
    const auto entry = parse_whole(fields[2], 5);
    const auto due = parse_due(fields[3]);
    auto title = unescape_field(fields[5]);
    if (!at || !entry || *entry < 1 || !due || !title)
        return std::nullopt;
    record.at = *at;
    record.entry = static_cast<int>(*entry);
    record.due = *due;
    record.title = std::move(*title);
    if (!parse_own_fields(fields, record))
        return std::nullopt;
    return record;
}
