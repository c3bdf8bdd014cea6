// The process's view of its profile files: reads through the parse cache, writes straight to the
// file or, while a write batch is open, collected per file and applied at its end. Reads of a
// file with collected writes see them; while a read batch is open, each file is checked once and
// the reads see that version of it. Safe to call from several threads.
#pragma once

#include "platform/profile/ini_document.h"

#include <optional>
#include <string>
#include <string_view>

namespace profile {

struct WriteFailure {
    std::string file;
    int error_number = 0;
};

// False when the file, the section or the key is missing; else value holds the value as read.
bool read_profile_value(
    std::string_view path, std::string_view section, std::string_view key, std::string& value);

// Outside a batch the file is rewritten now and the result is the errno (0: written). Inside one
// the edit is collected and the result is 0. An edit that would not read back as written is
// refused with EINVAL, and an open batch then reports it as its failure.
int write_profile(const std::string& path, IniEdit edit);

// Batches nest; the writes are applied when the outermost one ends, and only that end reports a
// file that could not be written (the first one, if several).
void begin_write_batch();
std::optional<WriteFailure> end_write_batch();

// Read batches nest too; the outermost end lets the next read check the files again.
void begin_read_batch();
void end_read_batch();

} // namespace profile
