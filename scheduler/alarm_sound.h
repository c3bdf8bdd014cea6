// The sound an alarm entry plays.
#pragma once

// The entry's program text when it names a wave file (longer than five characters, ending in
// "WAV" in any case), otherwise the system sound "SystemDefault".
const char* alarm_sound_name(const char* program);
