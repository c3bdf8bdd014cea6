#include "schedule/entry_title.h"

#include "program/globals.h"
#include "schedule/schedule.h"
#include "schedule/schedule_file.h"

#include <cstring>

void cut_title(char* title) { title[AnsiCharPrefix(title, kTitleMax)] = '\0'; }

void read_title(const char* default_title, char* title)
{
    // One character more than the title holds, so that the cut sees where the value goes on.
    char value[kTitleSize + kLongestCharacterBytes];
    GetPrivateProfileString(szString, kTitleKey, default_title, value, sizeof value, szIniFile);
    const int kept = AnsiCharPrefix(value, kTitleMax);
    std::memcpy(title, value, static_cast<std::size_t>(kept));
    title[kept] = '\0';
}
