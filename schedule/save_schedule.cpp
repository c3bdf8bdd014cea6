#include "program/globals.h"
#include "schedule/cut_values.h"
#include "schedule/save_failure_report.h"
#include "schedule/schedule.h"
#include "schedule/schedule_days.h"
#include "schedule/schedule_file.h"
#include "schedule/schedule_time.h"

#include <cstdint>

namespace {

void write(const char* key, const char* value)
{
    WritePrivateProfileString(szString, key, value, szIniFile);
}

const char* flag(std::int16_t value) { return value != 0 ? "1" : "0"; }

// Every entry writes all nine keys, a disabled one too, so switching it off loses no setting;
// only a value the entry holds cut stays as the file has it.
void save_entry(int index, const SCHED_S& entry, CutValues cut)
{
    format_section_name(index);
    if (!cut.title)
        write(kTitleKey, entry.title);
    if (!cut.program)
        write(kProgramKey, entry.program);
    write(kEnabledKey, flag(entry.enabled));
    write(kIgnoreNextKey, flag(entry.skip_next));
    write(kRunOnceKey, flag(entry.run_once));
    write(kAlarmKey, flag(entry.alarm_only));
    char time[kTimeTextSize];
    format_schedule_time(entry, time);
    write(kTimeKey, time);
    char days[kDaysTextSize];
    format_schedule_days(entry, days);
    write(kDaysKey, days);
    write(kCatchUpKey, flag(entry.catch_up));
}

} // namespace

void SaveSchedule()
{
    CutValues cut[kEntryCount];
    {
        ProfileReadBatch reads;
        for (int index = 0; index < kEntryCount; ++index)
            cut[index] = cut_values_held(index, TheSched[index]);
    }
    // All five entries reach the file under one lock, in one rewrite.
    ProfileWriteBatch batch;
    for (int index = 0; index < kEntryCount; ++index)
        save_entry(index, TheSched[index], cut[index]);
    const bool saved = batch.commit();
    report_save_result(saved, batch.failed_file().c_str(), batch.error_number());
}
