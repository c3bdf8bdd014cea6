#include "platform/profile/ini_file_io.h"

#include "platform/profile/path_parts.h"
#include "platform/profile/temporary_file.h"

#include <cerrno>
#include <fcntl.h>
#include <tuple>
#include <unistd.h>

namespace profile {

namespace {

    class Descriptor {
    public:
        explicit Descriptor(int fd)
            : m_fd(fd)
        {
        }
        ~Descriptor()
        {
            if (m_fd >= 0)
                ::close(m_fd);
        }
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;

        int get() const { return m_fd; }

    private:
        int m_fd;
    };

    int write_all(int fd, std::string_view bytes)
    {
        while (!bytes.empty()) {
            ssize_t written = ::write(fd, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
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
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            result.error = errno;
        return result;
    }
    if (::fstat(fd.get(), &result.status) != 0) {
        result.error = errno;
        return result;
    }
    if (!S_ISREG(result.status.st_mode)) {
        result.error = S_ISDIR(result.status.st_mode) ? EISDIR : EINVAL;
        return result;
    }
    result.exists = true;
    result.bytes.reserve(static_cast<std::size_t>(result.status.st_size));
    char chunk[65536];
    for (;;) {
        ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            result.error = errno;
            return result;
        }
        if (got == 0)
            return result;
        result.bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

FileReplace replace_file(
    const std::string& path, std::string_view bytes, const struct stat* previous)
{
    FileReplace result;
    // Private until it has the old file's mode; a new file gets the usual mode under the umask.
    TemporaryFile temporary = create_temporary_file(path, previous ? 0600 : 0666);
    if (temporary.fd < 0) {
        result.error = temporary.error;
        return result;
    }
    Descriptor fd(temporary.fd);
    const std::string& temporary_path = temporary.path;
    int error = previous ? keep_owner_and_mode(fd.get(), *previous) : 0;
    if (error == 0)
        error = write_all(fd.get(), bytes);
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
