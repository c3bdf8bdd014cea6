/*
 * Creates the uniquely named, locked file that a writer fills, and clears away those that ended
 * writers left behind. Both halves rest on one name pattern and on flock: creation locks the new
 * file and hands its open descriptor to the caller, and the cleanup removes a matching file only
 * once it holds that lock itself. Closing the descriptor therefore gives the file up for removal.
 */
#include "platform/profile/temporary_file.h"

#include "platform/profile/path_parts.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace profile {

namespace {

    constexpr std::string_view kInfix = ".tmp.";
    constexpr std::string_view kAlphabet
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr std::size_t kSuffixSize = 12; // about 71 bits

    // errno when the system has no randomness to give.
    int random_suffix(std::string& suffix)
    {
        unsigned char bytes[kSuffixSize];
        std::size_t filled = 0;
        // getrandom may be interrupted or return fewer bytes than asked, so the loop runs until
        // the buffer is full.
        while (filled < sizeof bytes) {
            ssize_t got = ::getrandom(bytes + filled, sizeof bytes - filled, 0);
            if (got < 0 && errno != EINTR)
                return errno;
            if (got > 0)
                filled += static_cast<std::size_t>(got);
        }
        suffix.clear();
        for (unsigned char byte : bytes)
            suffix += kAlphabet[byte % kAlphabet.size()];
        return 0;
    }

    bool is_temporary_name(std::string_view name, std::string_view ini_name)
    {
        // The length is compared first, which keeps both substr calls inside the name. For "a.ini"
        // only names of 5 + 5 + 12 = 22 characters go further.
        if (name.size() != ini_name.size() + kInfix.size() + kSuffixSize
            || !name.starts_with(ini_name) || name.substr(ini_name.size(), kInfix.size()) != kInfix)
            return false;
        std::string_view suffix = name.substr(ini_name.size() + kInfix.size());
        return std::all_of(suffix.begin(), suffix.end(),
            [](char c) { return kAlphabet.find(c) != std::string_view::npos; });
    }

    // Removed while locked, so that no writer can still be at it. Only this user's: in a shared
    // folder, a file of the same pattern that another user owns is none of ours to remove.
    void remove_if_abandoned(int directory_fd, const char* name)
    {
        // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a FIFO of that name from
        // holding up the open.
        int fd = ::openat(
            directory_fd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat status { };
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(directory_fd, name, 0);
        ::close(fd);
    }

} // namespace

TemporaryFile create_temporary_file(const std::string& ini_path, mode_t mode)
{
    TemporaryFile file;
    for (;;) {
        std::string suffix;
        file.error = random_suffix(suffix);
        if (file.error != 0)
            return file;
        file.path = ini_path + std::string(kInfix) + suffix;
        // O_EXCL makes a taken name fail with EEXIST, which leads to another round with a new
        // suffix; other errors end the loop.
        file.fd = ::open(file.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (file.fd >= 0)
            break;
        if (errno != EEXIST) {
            file.error = errno;
            return file;
        }
    }
    // Nobody else has it open yet, so the lock is free.
    if (::flock(file.fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, as close and unlink may change errno.
        file.error = errno;
        ::close(file.fd);
        ::unlink(file.path.c_str());
        file.fd = -1;
    }
    return file;
}

void remove_abandoned_temporary_files(const std::string& ini_path)
{
    const std::string ini_name = file_name_of(ini_path);
    int directory_fd = ::open(directory_of(ini_path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory_fd < 0)
        return;
    // On success the DIR owns directory_fd and closedir closes it; only after a failure must it be
    // closed by hand.
    DIR* directory = ::fdopendir(directory_fd);
    if (!directory) {
        ::close(directory_fd);
        return;
    }
    while (const dirent* entry = ::readdir(directory)) {
        if (is_temporary_name(entry->d_name, ini_name))
            remove_if_abandoned(directory_fd, entry->d_name);
    }
    ::closedir(directory);
}

} // namespace profile
