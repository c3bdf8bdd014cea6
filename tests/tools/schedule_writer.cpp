// A running copy of Korvalen reduced to its saves: saves schedule set SET of the file PATH PASSES
// times, every pass with new values, then checks that the file holds its last pass.
// Usage: schedule_writer PATH SET PASSES. Exit code 0 when the file holds the last pass. A save
// that fails aborts it, as the message box it would show needs a back end that it does not have.
#include "program/globals.h"
#include "schedule/schedule.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void fill(int pass)
{
    for (int index = 0; index < kEntryCount; ++index) {
        SCHED_S& entry = TheSched[index];
        std::snprintf(
            entry.title, sizeof entry.title, "S%hd E%d p%d", nSchedule, index + 1, pass % 10000);
        std::snprintf(entry.program, sizeof entry.program, "/bin/true %d", pass);
        entry.enabled = static_cast<std::int16_t>(pass % 2 == 0 || index == 0);
        entry.hour = static_cast<std::int16_t>(pass % 12 + 1);
        entry.min = static_cast<std::int16_t>(index);
        entry.pm = static_cast<std::int16_t>(pass % 2);
    }
}

bool holds_pass(int pass)
{
    LoadSchedule();
    for (int index = 0; index < kEntryCount; ++index) {
        char title[sizeof TheSched[0].title];
        std::snprintf(title, sizeof title, "S%hd E%d p%d", nSchedule, index + 1, pass % 10000);
        if (std::strcmp(TheSched[index].title, title) != 0)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || std::strlen(argv[1]) >= sizeof szIniFile) {
        std::fprintf(stderr, "usage: schedule_writer PATH SET PASSES\n");
        return 2;
    }
    std::strcpy(szIniFile, argv[1]);
    nSchedule = static_cast<std::int16_t>(std::atoi(argv[2]));
    int passes = std::atoi(argv[3]);
    LoadSchedule();
    for (int pass = 1; pass <= passes; ++pass) {
        fill(pass);
        SaveSchedule();
    }
    return holds_pass(passes) ? 0 : 1;
}
