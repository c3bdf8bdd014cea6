#include "program/globals.h"
#include "schedule/entry_title.h"
#include "schedule/schedule.h"
#include "schedule/schedule_days.h"
#include "schedule/schedule_file.h"
#include "schedule/schedule_time.h"

#include <cstdint>
#include <cstdio>

namespace {

std::int16_t read_int(const char* key)
{
    return static_cast<std::int16_t>(GetPrivateProfileInt(szString, key, 0, szIniFile));
}

void load_entry(int index, SCHED_S& entry)
{
    entry = SCHED_S {};
    forget_last_turn(entry);
    format_section_name(index);

    char default_title[kTitleSize];
    std::snprintf(default_title, sizeof default_title, "Program %d", index + 1);
    read_title(default_title, entry.title);
    GetPrivateProfileString(szString, kProgramKey, "", entry.program, kProgramMax + 1, szIniFile);
    entry.enabled = read_int(kEnabledKey);
    // A disabled entry reads its switches and days too; a section without them (as files of
    // older versions hold one) gives the defaults.
    entry.skip_next = read_int(kIgnoreNextKey);
    entry.run_once = read_int(kRunOnceKey);
    entry.alarm_only = read_int(kAlarmKey);
    char time[kTimeMax + 1];
    GetPrivateProfileString(szString, kTimeKey, "06:00PM", time, sizeof time, szIniFile);
    scan_schedule_time(time, entry);
    char days[kDaysMax + 1];
    GetPrivateProfileString(szString, kDaysKey, "", days, sizeof days, szIniFile);
    scan_schedule_days(days, entry);
    entry.catch_up = read_int(kCatchUpKey);
}

} // namespace

void LoadSchedule()
{
    // The five entries come from one version of the file, looked at once.
    ProfileReadBatch batch;
    for (int index = 0; index < kEntryCount; ++index)
        load_entry(index, TheSched[index]);
}
