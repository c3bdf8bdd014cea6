#include "schedule/cut_values.h"

#include "program/globals.h"
#include "schedule/entry_title.h"
#include "schedule/schedule_file.h"

#include <cstring>

namespace {

// A buffer a character larger than a load's takes at least one character more of a value that
// did not fit.
bool holds_cut_program(const char* held)
{
    char longer[kProgramMax + 1 + kLongestCharacterBytes];
    GetPrivateProfileString(szString, kProgramKey, "", longer, sizeof longer, szIniFile);
    if (std::strlen(longer) <= static_cast<std::size_t>(kProgramMax))
        return false;
    char as_loaded[kProgramMax + 1];
    GetPrivateProfileString(szString, kProgramKey, "", as_loaded, sizeof as_loaded, szIniFile);
    return std::strcmp(as_loaded, held) == 0;
}

// A title's load reads a character more than it keeps; this reads one more again. A value that
// reads longer than its load kept is cut, the bytes of a character cut short at its end
// included.
bool holds_cut_title(const char* held)
{
    char longer[kTitleSize + 2 * kLongestCharacterBytes];
    GetPrivateProfileString(szString, kTitleKey, "", longer, sizeof longer, szIniFile);
    char as_loaded[kTitleSize];
    read_title("", as_loaded);
    return std::strlen(longer) > std::strlen(as_loaded) && std::strcmp(as_loaded, held) == 0;
}

} // namespace

CutValues cut_values_held(int index, const SCHED_S& entry)
{
    format_section_name(index);
    return { holds_cut_title(entry.title), holds_cut_program(entry.program) };
}
