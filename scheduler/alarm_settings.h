// How long Snooze puts an alarm off and how long an unanswered alarm rings: whole minutes, kept
// by the user in the [Korvalen] section of WIN.INI as SnoozeMinutes and RingMinutes. Korvalen
// reads them at each alarm and never writes them.
#pragma once

constexpr int kDefaultSnoozeMinutes = 10;
constexpr int kDefaultRingMinutes = 5;
// The longest a setting may be: more than a day is taken for a slip.
constexpr int kLongestSettingMinutes = 24 * 60;

// The minutes that a setting's text gives: a whole number from 1 to kLongestSettingMinutes,
// digits only. A missing (null) or empty text, zero, a sign, anything not a number or more than
// a day gives default_minutes.
int setting_minutes(const char* text, int default_minutes);

int snooze_minutes();
int ring_minutes();
