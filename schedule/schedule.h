// The five schedule entries of the current set and the schedule file that keeps them.
#pragma once

#include <cstdint>

constexpr int kEntryCount = 5;
constexpr int kTitleMax = 21; // characters, not bytes
// A UTF-8 character takes at most four bytes.
constexpr int kLongestCharacterBytes = 4;
constexpr int kTitleSize = kTitleMax * kLongestCharacterBytes + 1;
constexpr int kProgramMax = 259;
constexpr std::int16_t kNoDay = 7;
constexpr std::int32_t kNoDate = -1;

typedef struct sched_tag {
    char title[kTitleSize];
    char program[261];
    std::int16_t enabled;
    std::int16_t skip_next;
    std::int16_t run_once;
    std::int16_t show;
    std::int16_t hour;
    std::int16_t min;
    std::int16_t pm;
    std::int16_t alarm_only;
    std::int16_t day_last_ran;
    std::uint8_t valid_days[7];
    // The local date of the entry's last turn in days since 1970-01-01, beside its weekday in
    // day_last_ran: the time check compares dates, since a weekday comes round every week.
    std::int32_t date_last_ran;
    // Non-zero: moments missed while Korvalen was not running or the computer slept run by
    // themselves, once for all, instead of being offered to the user.
    std::int16_t catch_up;
} SCHED_S;

extern SCHED_S TheSched[kEntryCount];
extern std::int16_t nSchedule;

// Letters of the weekdays 0 (Sunday) to 6 (Saturday) in the schedule file and on the report.
constexpr char kDayLetters[7] = { 'S', 'M', 'T', 'W', 'H', 'F', 'A' };

void LoadSchedule();
void SaveSchedule();

// LoadSchedule for a change that is dropped: the file's entries replace those in memory, and
// every entry keeps the day of its last turn, which the file does not hold.
void ReloadSchedule();

// No turn since the entry was loaded or edited: day_last_ran 7 and no date.
void forget_last_turn(SCHED_S& entry);
