#include "scheduler/record_fields.h"

#include "platform/win16.h"

#include <chrono>
#include <cstdio>

namespace {

using namespace std::chrono;

constexpr std::int64_t kSecondsPerDay = 86400;

struct LocalDate {
    int year, month, day;
};

std::int32_t days_of(LocalDate date)
{
    const year_month_day civil { year(date.year), month(static_cast<unsigned>(date.month)),
        day(static_cast<unsigned>(date.day)) };
    return static_cast<std::int32_t>(sys_days(civil).time_since_epoch().count());
}

LocalDate date_of(std::int32_t days_since_epoch)
{
    const year_month_day civil { sys_days(days(days_since_epoch)) };
    return { static_cast<int>(civil.year()), static_cast<int>(static_cast<unsigned>(civil.month())),
        static_cast<int>(static_cast<unsigned>(civil.day())) };
}

// A fixed number of digits at `at`.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count)
{
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "YYYY-MM-DD" at the start of the text.
std::optional<std::int32_t> parse_date(std::string_view text)
{
    const auto year_digits = digits(text, 0, 4), month_digits = digits(text, 5, 2),
               day_digits = digits(text, 8, 2);
    if (!year_digits || !month_digits || !day_digits || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const year_month_day civil { year(*year_digits), month(static_cast<unsigned>(*month_digits)),
        day(static_cast<unsigned>(*day_digits)) };
    if (!civil.ok())
        return std::nullopt;
    return days_of({ *year_digits, *month_digits, *day_digits });
}

// "HH:MM" at `at`, as minutes.
std::optional<int> parse_clock(std::string_view text, std::size_t at)
{
    const auto hours = digits(text, at, 2), minutes = digits(text, at + 3, 2);
    if (!hours || !minutes || text[at + 2] != ':' || *hours > 23 || *minutes > 59)
        return std::nullopt;
    return *hours * 60 + *minutes;
}

} // namespace

std::string escape_field(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::optional<std::string> unescape_field(std::string_view field)
{
    std::string text;
    text.reserve(field.size());
    for (std::size_t at = 0; at < field.size(); ++at) {
        if (field[at] != '\\') {
            text += field[at];
            continue;
        }
        if (++at == field.size())
            return std::nullopt;
        switch (field[at]) {
        case '\\':
            text += '\\';
            break;
        case 't':
            text += '\t';
            break;
        case 'n':
            text += '\n';
            break;
        case 'r':
            text += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return text;
}

std::optional<std::int64_t> parse_whole(std::string_view field, std::int64_t max)
{
    if (field.empty() || field.size() > 18)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > max)
        return std::nullopt;
    return value;
}

std::string format_instant(std::time_t when)
{
    const std::tm local = ClockLocalTime(when);
    const std::int64_t local_seconds
        = std::int64_t { days_of({ local.tm_year + 1900, local.tm_mon + 1, local.tm_mday }) }
            * kSecondsPerDay
        + std::int64_t { local.tm_hour } * 3600 + std::int64_t { local.tm_min } * 60 + local.tm_sec;
    const std::int64_t offset_minutes = (local_seconds - when) / 60;
    const std::int64_t size = offset_minutes < 0 ? -offset_minutes : offset_minutes;
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d",
        local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
        local.tm_sec, offset_minutes < 0 ? '-' : '+', static_cast<int>(size / 60),
        static_cast<int>(size % 60));
    return text;
}

std::optional<std::time_t> parse_instant(std::string_view field)
{
    // 2026-12-21T09:00:20+01:00
    if (field.size() != 25 || field[10] != 'T' || field[16] != ':'
        || (field[19] != '+' && field[19] != '-'))
        return std::nullopt;
    const auto date = parse_date(field);
    const auto minutes = parse_clock(field, 11);
    const auto seconds = digits(field, 17, 2);
    const auto offset = parse_clock(field, 20);
    if (!date || !minutes || !seconds || *seconds > 60 || !offset)
        return std::nullopt;
    const std::int64_t local_seconds
        = std::int64_t { *date } * kSecondsPerDay + std::int64_t { *minutes } * 60 + *seconds;
    const std::int64_t offset_seconds = std::int64_t { *offset } * 60 * (field[19] == '-' ? -1 : 1);
    return static_cast<std::time_t>(local_seconds - offset_seconds);
}

std::string format_due(DueMoment due)
{
    const LocalDate date = date_of(due.date);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", date.year, date.month, date.day,
        due.minute / 60, due.minute % 60);
    return text;
}

std::optional<DueMoment> parse_due(std::string_view field)
{
    if (field.size() != 16 || field[10] != 'T')
        return std::nullopt;
    const auto date = parse_date(field);
    const auto minute = parse_clock(field, 11);
    if (!date || !minute)
        return std::nullopt;
    return DueMoment { *date, static_cast<std::int16_t>(*minute) };
}
