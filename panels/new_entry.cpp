/*
 * Recognises an entry still in its default state and words the question about switching one on.
 */
#include "panels/new_entry.h"

#include "program/globals.h"

#include <cstdio>
#include <cstring>

bool is_blank_entry(const SCHED_S& entry, int index)
{
    char default_title[sizeof entry.title];
    // Index 0 gives "Program 1"; with the title field's size, the buffer holds no more than a
    // title can.
    std::snprintf(default_title, sizeof default_title, "Program %d", index + 1);
    return std::strcmp(entry.title, default_title) == 0 && entry.program[0] == '\0'
        && !has_a_day(entry);
}

bool has_a_day(const SCHED_S& entry)
{
    // Any non-zero value counts as a chosen day.
    for (std::uint8_t day : entry.valid_days) {
        if (day != 0)
            return true;
    }
    return false;
}

bool ask_to_switch_on(HWND owner, int index)
{
    std::snprintf(
        szString, sizeof szString, "Entry %d is switched off. Switch it on now?", index + 1);
    return MessageBox(owner, szString, "Korvalen", MB_YESNO | MB_ICONQUESTION) == IDYES;
}
