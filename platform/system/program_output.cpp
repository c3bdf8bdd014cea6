/*
 * Picks the place for output once, at construction, and keeps its descriptor until destruction;
 * announce() then follows that choice.
 */
#include "platform/system/program_output.h"

#include "platform/core/kernel/user_folders.h"
#include "platform/system/journal_output.h"
#include "platform/system/output_log.h"

#include <unistd.h>

namespace sys {

ProgramOutput::ProgramOutput()
{
    // The log is opened only after the journal has failed; if both fail, the descriptor is -1 and
    // m_place stays Nowhere.
    if ((m_descriptor = open_journal_stream()) >= 0)
        m_place = Place::Journal;
    else if ((m_descriptor = open_output_log(kernel::state_directory())) >= 0)
        m_place = Place::Log;
}

ProgramOutput::~ProgramOutput()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void ProgramOutput::announce(
    const std::string& title, pid_t pid, const std::string& command_line) const
{
    switch (m_place) {
    case Place::Journal:
        journal_program_start(title, pid, command_line);
        break;
    case Place::Log:
        log_program_start(m_descriptor, title, pid, command_line);
        break;
    case Place::Nowhere:
        break;
    }
}

} // namespace sys
