// The test bed's local times, "YYYY-MM-DD HH:MM:SS" in the time zone the bed pins.
#pragma once

#include <ctime>
#include <string>

namespace headless {

std::time_t parse_local_time(const std::string& text);

} // namespace headless
