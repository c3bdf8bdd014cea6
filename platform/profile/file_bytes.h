// The bytes of a file as read, in one block that never moves, so that views of it stay valid.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace profile {

struct FileBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;

    std::string_view view() const { return { data.get(), size }; }
};

inline FileBytes copy_bytes(std::string_view bytes)
{
    FileBytes copy { std::make_unique_for_overwrite<char[]>(bytes.size()), bytes.size() };
    if (!bytes.empty())
        std::memcpy(copy.data.get(), bytes.data(), bytes.size());
    return copy;
}

} // namespace profile
