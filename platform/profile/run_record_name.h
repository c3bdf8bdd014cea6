// The name of a set's run record file: the schedule file's name without its extension, a hash
// of the schedule file's path, and the set: "KORVALEN-0123456789abcdef-set1.history". The hash
// keeps two schedule files apart; the name keeps the file recognisable.
#pragma once

#include <string>

namespace profile {

std::string run_record_file_name(const std::string& schedule_file, int set);
// The same name with another extension, for other files kept per schedule file and set.
std::string set_state_file_name(
    const std::string& schedule_file, int set, const std::string& extension);

} // namespace profile
