// The newest lines of a file, read backwards from its end in blocks, so that what a read costs
// depends on the lines asked for and never on the size of the file.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

namespace profile {

struct LineTail {
    std::vector<std::string> lines; // newest first, without their line breaks
    bool all_lines = true; // read back to the start, and no line passed over
    int error = 0; // errno of a read that failed
};

// Up to `count` complete lines of the open file of `size` bytes. A line longer than max_line
// bytes, and a last line without its line break (cut off), are passed over. At most about
// count * (max_line + 1) bytes are read.
LineTail read_line_tail(int fd, off_t size, std::size_t count, std::size_t max_line);

} // namespace profile
