// Desktop notifications: news that needs no answer, shown in the desktop's notification area,
// where it waits to be seen without taking the keyboard or piling up windows.
#pragma once

#include "platform/api/types.h"

// Hands a notification of normal urgency to the desktop and returns at once, without waiting
// for it to show; FALSE when there is no desktop to hand it to.
BOOL ShowNotification(LPCSTR summary, LPCSTR body);
