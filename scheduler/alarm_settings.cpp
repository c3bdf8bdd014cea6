/*
 * Reads minute settings from WIN.INI at each call and gives the default for any text that is not a
 * usable number.
 */
#include "scheduler/alarm_settings.h"

#include "platform/win16.h"

namespace {

int read_setting(LPCSTR key, int default_minutes)
{
    char text[32];
    if (GetProfileString("Korvalen", key, nullptr, text, sizeof text) == 0)
        return default_minutes;
    return setting_minutes(text, default_minutes);
}

} // namespace

int setting_minutes(const char* text, int default_minutes)
{
    if (text == nullptr || *text == '\0')
        return default_minutes;
    int minutes = 0;
    for (const char* digit = text; *digit != '\0'; ++digit) {
        if (*digit < '0' || *digit > '9')
            return default_minutes;
        minutes = minutes * 10 + (*digit - '0');
        // Checked after each digit, so a long row of digits returns before minutes can overflow:
        // "1440" passes, "1441" gives the default at its last digit.
        if (minutes > kLongestSettingMinutes)
            return default_minutes;
    }
    return minutes == 0 ? default_minutes : minutes;
}

int snooze_minutes() { return read_setting("SnoozeMinutes", kDefaultSnoozeMinutes); }

int ring_minutes() { return read_setting("RingMinutes", kDefaultRingMinutes); }
