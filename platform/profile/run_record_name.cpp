/*
 * Builds a name from the schedule file's stem, sixteen hex digits of a hash over its whole path,
 * and the set number. The path is hashed exactly as given, so two spellings of one path lead to
 * two names.
 */
#include "platform/profile/run_record_name.h"

#include "platform/profile/path_parts.h"

#include <cstdint>

namespace profile {

namespace {

    // 64-bit FNV-1a: the same on every build and machine, unlike std::hash.
    std::uint64_t path_hash(const std::string& path)
    {
        std::uint64_t hash = 0xcbf29ce484222325ULL;
        for (const char byte : path) {
            // Without the cast, a byte above 0x7F would be sign-extended where char is signed, and
            // the hash would differ between machines.
            hash ^= static_cast<unsigned char>(byte);
            hash *= 0x100000001b3ULL;
        }
        return hash;
    }

    std::string hex(std::uint64_t value)
    {
        constexpr char kDigits[] = "0123456789abcdef";
        std::string text(16, '0');
        for (int at = 15; at >= 0; --at, value >>= 4)
            text[static_cast<std::size_t>(at)] = kDigits[value & 0xf];
        return text;
    }

} // namespace

std::string run_record_file_name(const std::string& schedule_file, int set)
{
    return set_state_file_name(schedule_file, set, ".history");
}

std::string set_state_file_name(
    const std::string& schedule_file, int set, const std::string& extension)
{
    const std::string name = file_name_of(schedule_file);
    const std::size_t dot = name.rfind('.');
    // A dot at index 0 starts no extension: ".plan" stays whole, while "a.b.ini" gives "a.b".
    const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    return stem + "-" + hex(path_hash(schedule_file)) + "-set" + std::to_string(set) + extension;
}

} // namespace profile
