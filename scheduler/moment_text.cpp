#include "scheduler/moment_text.h"

#include "platform/win16.h"
#include "scheduler/entry_verdict.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace {

constexpr std::array<const char*, 7> kWeekdays
    = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
constexpr std::array<const char*, 12> kMonths
    = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };

std::string twelve_hour(int hour, int minute, const char* seconds)
{
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    char text[24];
    std::snprintf(
        text, sizeof text, "%d:%02d%s %s", shown, minute, seconds, hour < 12 ? "AM" : "PM");
    return text;
}

} // namespace

std::string clock_text(int minute_of_day)
{
    return twelve_hour(minute_of_day / 60, minute_of_day % 60, "");
}

std::string day_text(std::int32_t date)
{
    using namespace std::chrono;
    const sys_days day_point { days(date) };
    const year_month_day civil { day_point };
    char text[24];
    std::snprintf(text, sizeof text, "%s %u %s", kWeekdays[weekday(day_point).c_encoding()],
        static_cast<unsigned>(civil.day()), kMonths[static_cast<unsigned>(civil.month()) - 1]);
    return text;
}

std::string due_text(DueMoment due) { return day_text(due.date) + " " + clock_text(due.minute); }

std::string instant_text(std::time_t when)
{
    const std::tm local = ClockLocalTime(when);
    char seconds[8];
    std::snprintf(seconds, sizeof seconds, ":%02d", local.tm_sec);
    return day_text(moment_of(local).l_date) + " " + std::to_string(local.tm_year + 1900) + " "
        + twelve_hour(local.tm_hour, local.tm_min, seconds);
}

std::string duration_text(std::int64_t ms)
{
    if (ms < 1000)
        return std::to_string(ms) + " ms";
    const std::int64_t seconds = ms / 1000;
    if (seconds < 60)
        return std::to_string(seconds) + " s";
    if (seconds < 3600)
        return std::to_string(seconds / 60) + " min " + std::to_string(seconds % 60) + " s";
    return std::to_string(seconds / 3600) + " h " + std::to_string(seconds % 3600 / 60) + " min";
}
