/*
 * Keeps a read batch open for as long as the object lives.
 */
#include "platform/api/profile.h"

#include "platform/profile/profile_store.h"

ProfileReadBatch::ProfileReadBatch() { profile::begin_read_batch(); }

ProfileReadBatch::~ProfileReadBatch() { profile::end_read_batch(); }
