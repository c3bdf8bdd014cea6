/*
 * Builds section names in the shared szString: index 0 of set 2 gives "Schedule2-Entry1".
 */
#include "schedule/schedule_file.h"

#include "program/globals.h"
#include "schedule/schedule.h"

#include <cstdio>

void format_section_name(int index)
{
    std::snprintf(szString, sizeof szString, "Schedule%d-Entry%d", nSchedule, index + 1);
}
