/*
 * Posts the save to the main window, or saves directly if that fails.
 */
#include "scheduler/deferred_save.h"

#include "program/globals.h"
#include "schedule/schedule.h"

void defer_save()
{
    if (hWndMain == 0 || !PostMessage(hWndMain, WM_SAVESCHEDULE, 0, 0))
        SaveSchedule();
}
