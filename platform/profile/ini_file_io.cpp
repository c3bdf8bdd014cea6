#include "platform/profile/ini_file_io.h"

#include "platform/profile/ini_line.h"
#include "platform/profile/path_parts.h"
#include "platform/profile/temporary_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/uio.h>
#include <tuple>
#include <unistd.h>

namespace profile {

namespace {

    // Writes every piece, in calls of as many pieces as one call takes.
    int write_all(int fd, const std::vector<std::string_view>& pieces)
    {
        std::vector<iovec> vectors;
        vectors.reserve(pieces.size());
        for (std::string_view piece : pieces) {
            if (!piece.empty())
                vectors.push_back({ const_cast<char*>(piece.data()), piece.size() });
        }
        std::size_t next = 0;
        while (next < vectors.size()) {
            const int count
                = static_cast<int>(std::min<std::size_t>(vectors.size() - next, IOV_MAX));
            ssize_t written = ::writev(fd, vectors.data() + next, count);
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            auto left = static_cast<std::size_t>(written);
            while (next < vectors.size() && left >= vectors[next].iov_len)
                left -= vectors[next++].iov_len;
            if (left > 0) {
                vectors[next].iov_base = static_cast<char*>(vectors[next].iov_base) + left;
                vectors[next].iov_len -= left;
            }
        }
        return 0;
    }

    int keep_owner_and_mode(int fd, const struct stat& previous)
    {
        if (previous.st_uid != ::geteuid() || previous.st_gid != ::getegid()) {
            // Giving a file away needs privileges. Without them the new file keeps at least the old
            // group where the writer belongs to it, else the writer's own.
            if (::fchown(fd, previous.st_uid, previous.st_gid) != 0)
                std::ignore = ::fchown(fd, static_cast<uid_t>(-1), previous.st_gid);
        }
        return ::fchmod(fd, previous.st_mode & 07777) == 0 ? 0 : errno;
    }

} // namespace

FileRead read_file(const std::string& path)
{
    FileRead result;
    // Non-blocking so that a FIFO in the file's place cannot hang the reader.
    result.file = Descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    const int fd = result.file.get();
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            result.error = errno;
        return result;
    }
    if (::fstat(fd, &result.status) != 0) {
        result.error = errno;
        return result;
    }
    if (!S_ISREG(result.status.st_mode)) {
        result.error = S_ISDIR(result.status.st_mode) ? EISDIR : EINVAL;
        return result;
    }
    result.exists = true;
    // One byte more than the size, so that a single read normally finds the end.
    std::size_t capacity = static_cast<std::size_t>(result.status.st_size) + 1;
    for (;;) {
        if (capacity > kMaxIniBytes + 1) {
            result.error = EFBIG;
            return result;
        }
        FileBytes grown { std::make_unique_for_overwrite<char[]>(capacity), result.bytes.size };
        if (result.bytes.size > 0)
            std::memcpy(grown.data.get(), result.bytes.data.get(), result.bytes.size);
        result.bytes = std::move(grown);
        while (result.bytes.size < capacity) {
            ssize_t got = ::read(
                fd, result.bytes.data.get() + result.bytes.size, capacity - result.bytes.size);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                result.error = errno;
                return result;
            }
            if (got == 0)
                return result;
            result.bytes.size += static_cast<std::size_t>(got);
        }
        capacity *= 2; // the file grew while it was read
    }
}

FileReplace replace_file(const std::string& path, const std::vector<std::string_view>& pieces,
    const struct stat* previous)
{
    FileReplace result;
    // Private until it has the old file's mode; a new file gets the usual mode under the umask.
    TemporaryFile temporary = create_temporary_file(path, previous ? 0600 : 0666);
    if (temporary.fd < 0) {
        result.error = temporary.error;
        return result;
    }
    result.file = Descriptor(temporary.fd);
    const Descriptor& fd = result.file;
    const std::string& temporary_path = temporary.path;
    int error = previous ? keep_owner_and_mode(fd.get(), *previous) : 0;
    if (error == 0)
        error = write_all(fd.get(), pieces);
    if (error == 0 && ::fsync(fd.get()) != 0)
        error = errno;
    if (error == 0 && ::rename(temporary_path.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary_path.c_str());
        result.error = error;
        return result;
    }
    // Taken after the rename, which changes the status time, so the next read finds it current.
    struct stat written { };
    if (::fstat(fd.get(), &written) == 0)
        result.identity = identity_of(written);
    // The rename itself reaches the disk with the directory.
    Descriptor directory(::open(directory_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0)
        ::fsync(directory.get());
    return result;
}

} // namespace profile
