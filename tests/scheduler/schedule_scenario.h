// Shared pieces of the time check's scenarios: entries written into a test's own schedule set,
// the alarm boxes read back with the local time they opened at, and a safe way to answer them.
#pragma once

#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "tests/support/program_dir.h"
#include "tests/support/schedule_sections.h"

#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

namespace scheduler_test {

using program_test::EntryLines;
using program_test::write_entry;

// A box as the user saw it: its text and the local time it opened at, "YYYY-MM-DD HH:MM:SS".
struct SeenBox {
    std::string text;
    std::string opened_at;

    bool operator==(const SeenBox&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const SeenBox& box)
    {
        return out << '"' << box.text << "\" at " << box.opened_at;
    }
};

inline std::string local_time_of(std::time_t when)
{
    std::tm local {};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// "YYYY-MM-DD HH:MM:SS" one second later.
inline std::string second_after(const std::string& local_time)
{
    std::tm local {};
    strptime(local_time.c_str(), "%Y-%m-%d %H:%M:%S", &local);
    local.tm_isdst = -1;
    return local_time_of(std::mktime(&local) + 1);
}

inline std::vector<SeenBox> seen_boxes(const headless::TestBed& bed)
{
    std::vector<SeenBox> seen;
    for (const headless::ShownMessageBox& box : bed.message_boxes())
        seen.push_back({ box.text, local_time_of(box.shown_at_wall_s) });
    return seen;
}

// Answers the newest open box after `after_ms`. A box that should be open but is not fails the
// run at once; answer_box alone would go on waiting through the ticks for ever.
inline headless::TestBed& answer_open_box(headless::TestBed& bed, std::int64_t after_ms = 0)
{
    return bed
        .then([&bed] {
            if (bed.open_message_boxes() == 0)
                throw std::logic_error(
                    "no message box is open at " + local_time_of(bed.wall_time()));
        })
        .answer_box(IDOK, after_ms);
}

} // namespace scheduler_test
