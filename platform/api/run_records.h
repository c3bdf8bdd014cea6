// Run records: lines of text that the program keeps about its runs, one file per schedule file
// and set in the user's state folder ($XDG_STATE_HOME/korvalen, default ~/.local/state/korvalen).
// The layer keeps the lines; what they say is the program's. One process writes a set's file,
// the one that holds the set (ClaimScheduleSet).
#pragma once

#include "platform/api/types.h"

#include <cstddef>
#include <string>
#include <vector>

// The longest line the reader hands back; a longer one is passed over as damaged.
inline constexpr std::size_t kRunRecordLineMax = 1024;

class RunRecordFile {
public:
    // The file of set nSet of the schedule file lpszIniFile (an absolute path), named after the
    // schedule file with a hash of its path, so that two schedule files never share one.
    RunRecordFile(LPCSTR lpszIniFile, int nSet);

    const std::string& path() const { return m_path; }
    // errno of the last call that failed.
    int error_number() const { return m_error; }

    // Makes the state folder when it is missing (for the user alone) and the file when it is
    // missing, and checks that lines can be appended to it. FALSE: error_number() says why.
    BOOL prepare();

    // Appends one line, given without its line break, in one write on the file opened with
    // O_APPEND: a crash loses at most this line and never tears an earlier one. A file whose
    // last line was cut off first gets a line break, so the cut line cannot swallow this one.
    BOOL append(const std::string& line);

    struct Tail {
        std::vector<std::string> lines; // complete lines, newest first, without line breaks
        // True when these are every line of the file: it was read back to its start, and no line
        // was passed over (too long, or the last one cut off).
        bool all_lines = true;
        BOOL read = TRUE; // FALSE when the file exists but could not be read: see error_number()
    };
    // Up to `count` lines from the end, read backwards in blocks. A missing file has none. It
    // never reads more than about count * kRunRecordLineMax bytes, so a huge file costs no more
    // than one that holds `count` lines.
    Tail newest(std::size_t count) const;

    // Replaces the file atomically with `lines`, oldest first: a temporary file in the same
    // folder, written and synced, renamed over the file, which keeps its permissions.
    BOOL replace(const std::vector<std::string>& lines);

private:
    std::string m_path;
    mutable int m_error = 0;
};
