/*
 * Picks an entry's own wave file or the system sound by the end of its program text.
 */
#include "scheduler/alarm_sound.h"

#include <cctype>
#include <cstring>

namespace {

bool ends_in_wav(const char* text, std::size_t length)
{
    const char* tail = text + length - 3;
    return std::toupper(static_cast<unsigned char>(tail[0])) == 'W'
        && std::toupper(static_cast<unsigned char>(tail[1])) == 'A'
        && std::toupper(static_cast<unsigned char>(tail[2])) == 'V';
}

} // namespace

const char* alarm_sound_name(const char* program)
{
    const std::size_t length = std::strlen(program);
    // The length is tested first, as ends_in_wav reads three characters back from the end. "a.wav"
    // has only five characters and gets the system sound.
    return length > 5 && ends_in_wav(program, length) ? program : "SystemDefault";
}
