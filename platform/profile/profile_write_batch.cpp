/*
 * Ties a write batch to an object, ended by commit or at the latest by the destructor.
 */
#include "platform/api/profile.h"

#include "platform/profile/profile_store.h"

ProfileWriteBatch::ProfileWriteBatch() { profile::begin_write_batch(); }

ProfileWriteBatch::~ProfileWriteBatch() { commit(); }

bool ProfileWriteBatch::commit()
{
    if (m_open) {
        // Cleared first, so the batch ends once; later calls repeat the stored result.
        m_open = false;
        if (std::optional<profile::WriteFailure> failure = profile::end_write_batch()) {
            m_failed_file = failure->file;
            m_error_number = failure->error_number;
        }
    }
    return m_error_number == 0;
}
