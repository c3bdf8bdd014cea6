// Where a started program's standard output and error go: the user's journal when it takes a
// stream, else the log in Korvalen's state folder, else nowhere; never Korvalen's own terminal.
// A journal that is missing or refuses the stream is passed over without a word.
#pragma once

#include <string>
#include <sys/types.h>

namespace sys {

class ProgramOutput {
public:
    ProgramOutput();
    ~ProgramOutput();
    ProgramOutput(const ProgramOutput&) = delete;
    ProgramOutput& operator=(const ProgramOutput&) = delete;

    // The descriptor to give the program as its output and error; -1 for nowhere (/dev/null).
    int descriptor() const { return m_descriptor; }
    // Tells the journal or the log which program writes there from now on.
    void announce(const std::string& title, pid_t pid, const std::string& command_line) const;

private:
    enum class Place { Journal, Log, Nowhere };
    Place m_place = Place::Nowhere;
    int m_descriptor = -1;
};

} // namespace sys
