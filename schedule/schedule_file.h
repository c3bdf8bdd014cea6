// How the schedule file holds an entry: one section per entry of a set, named
// "Schedule<set>-Entry<number>", and its keys.
#pragma once

constexpr const char* kTitleKey = "Title";
constexpr const char* kProgramKey = "Program";
constexpr const char* kEnabledKey = "Enabled";
constexpr const char* kIgnoreNextKey = "IgnoreNext";
constexpr const char* kRunOnceKey = "RunOnce";
constexpr const char* kAlarmKey = "Alarm";
constexpr const char* kTimeKey = "Time";
constexpr const char* kDaysKey = "Days";
constexpr const char* kCatchUpKey = "CatchUp";

// The most characters of Time and of Days that a load reads.
constexpr int kTimeMax = 7;
constexpr int kDaysMax = 7;

// Formats the section name of entry index (0 to 4) of set nSchedule into szString.
void format_section_name(int index);
