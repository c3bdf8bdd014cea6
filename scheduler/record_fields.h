// The fields of a run record's line: text with its tabs, line breaks and backslashes escaped,
// whole numbers, local times with their offset from UTC, and due moments.
#pragma once

#include "scheduler/due_moment.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

std::string escape_field(std::string_view text);
// None for a backslash that starts no escape.
std::optional<std::string> unescape_field(std::string_view field);

// Decimal digits only, at most `max`.
std::optional<std::int64_t> parse_whole(std::string_view field, std::int64_t max);

// "2026-12-21T09:00:20+01:00": the local time with its offset, so that it reads as the user's
// clock showed it and still names one instant when the clock or the time zone changes.
std::string format_instant(std::time_t when);
std::optional<std::time_t> parse_instant(std::string_view field);

// "2026-12-21T09:00": a local date and minute.
std::string format_due(DueMoment due);
std::optional<DueMoment> parse_due(std::string_view field);
