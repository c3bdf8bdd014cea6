#include "program/globals.h"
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

// Every entry writes all eight keys, a disabled one too, so switching it off loses no setting.
void save_entry(int index, const SCHED_S& entry)
{
    format_section_name(index);
    write(kTitleKey, entry.title);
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
}

} // namespace

void SaveSchedule()
{
    // All five entries reach the file under one lock, in one rewrite.
    ProfileWriteBatch batch;
    for (int index = 0; index < kEntryCount; ++index)
        save_entry(index, TheSched[index]);
    const bool saved = batch.commit();
    report_save_result(saved, batch.failed_file().c_str(), batch.error_number());
}
