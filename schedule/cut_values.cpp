#include "schedule/cut_values.h"

#include "program/globals.h"
#include "schedule/schedule_file.h"

#include <cstring>

namespace {

// A UTF-8 character takes at most four bytes, so a buffer that many bytes larger than a load's
// takes at least one character more of a value that did not fit.
constexpr int kLongestCharacter = 4;

bool holds_cut_value(const char* key, const char* held, int max)
{
    char longer[kProgramMax + 1 + kLongestCharacter];
    GetPrivateProfileString(szString, key, "", longer, max + 1 + kLongestCharacter, szIniFile);
    if (std::strlen(longer) <= static_cast<std::size_t>(max))
        return false;
    char as_loaded[kProgramMax + 1];
    GetPrivateProfileString(szString, key, "", as_loaded, max + 1, szIniFile);
    return std::strcmp(as_loaded, held) == 0;
}

} // namespace

CutValues cut_values_held(int index, const SCHED_S& entry)
{
    format_section_name(index);
    return { holds_cut_value(kTitleKey, entry.title, kTitleMax),
        holds_cut_value(kProgramKey, entry.program, kProgramMax) };
}
