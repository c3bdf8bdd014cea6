// ShowNotification: hands the notification to the back end, which shows it on the desktop.
#include "platform/api/notification.h"
#include "platform/core/backend/backend.h"

BOOL ShowNotification(LPCSTR summary, LPCSTR body)
{
    if (!core::has_backend())
        return FALSE;
    core::backend().show_notification(summary ? summary : "", body ? body : "");
    return TRUE;
}
