#include "platform/api/schedule_set_claim.h"

#include "platform/system/set_listener.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

// The open lock file that holds this process's claim, or -1.
int g_claim_fd = -1;
// The window place this process holds beside its claim.
int g_window_slot = 0;

// Past the sets' bytes (a set number has 16 bits), one byte per window place: a copy locks the
// lowest free one, so that its window stands off from those of the copies open before it.
constexpr off_t kFirstSlotByte = 0x10000;
constexpr int kWindowSlots = 64;

// A claim is a write lock, which needs the file open for writing only. Anyone who can open the
// file can lock a byte of it, and a read lock on a set's byte would keep that set from being
// claimed; so the owner reads and writes, and group and others may only write it, where they may
// write the schedule file and so run copies of their own.
mode_t lock_file_mode(const struct stat* ini_status)
{
    mode_t mode = S_IRUSR | S_IWUSR;
    if (ini_status)
        mode |= ini_status->st_mode & (S_IWGRP | S_IWOTH);
    return mode;
}

// A lock file of ours with no other name loses the bits that an older version or a umask gave
// to others.
void narrow_own_lock_file(int fd, const struct stat& lock, mode_t mode)
{
    const mode_t permissions = lock.st_mode & 07777;
    if (lock.st_uid == ::geteuid() && lock.st_nlink == 1 && (permissions & ~mode) != 0)
        std::ignore = ::fchmod(fd, permissions & mode);
}

// The lock file, opened without following a link, or -1 when it cannot be trusted: it must be
// a regular file of this user or of the schedule file's owner.
int open_lock_file(const std::string& ini_path)
{
    struct stat ini_status { };
    const bool ini_exists = ::stat(ini_path.c_str(), &ini_status) == 0;
    if (ini_exists ? !S_ISREG(ini_status.st_mode) : errno != ENOENT)
        return -1;
    const struct stat* ini = ini_exists ? &ini_status : nullptr;
    const mode_t mode = lock_file_mode(ini);
    const std::string lock_path = ini_path + ".sets.lock";
    // Non-blocking, so that a FIFO in the lock file's place cannot hang the open.
    const int fd = ::open(lock_path.c_str(),
        O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode);
    if (fd < 0)
        return -1;
    struct stat lock_status { };
    const bool trusted = ::fstat(fd, &lock_status) == 0 && S_ISREG(lock_status.st_mode)
        && (lock_status.st_uid == ::geteuid() || (ini && lock_status.st_uid == ini->st_uid));
    if (!trusted) {
        ::close(fd);
        return -1;
    }
    narrow_own_lock_file(fd, lock_status, mode);
    return fd;
}

struct flock set_byte(short type, int set)
{
    struct flock byte { };
    byte.l_type = type;
    byte.l_whence = SEEK_SET;
    byte.l_start = set;
    byte.l_len = 1;
    return byte;
}

// A copy's claim: a write lock of its open file description, not of the process, so it never
// conflicts with this process's other descriptors and ends with the last descriptor of it; on the
// set's byte alone. Any other lock in the way is not a copy's.
bool is_a_copys_claim(const struct flock& lock, int set)
{
    return lock.l_type == F_WRLCK && lock.l_pid == -1 && lock.l_start == set && lock.l_len == 1;
}

// A claim given up between the refused lock and the look at it is tried again, a few times.
constexpr int kClaimTries = 3;

SetClaim claim_set_byte(int fd, int set)
{
    for (int attempt = 0; attempt < kClaimTries; ++attempt) {
        struct flock byte = set_byte(F_WRLCK, set);
        if (::fcntl(fd, F_OFD_SETLK, &byte) == 0)
            return SetClaim::Held;
        if (errno != EAGAIN && errno != EACCES)
            return SetClaim::NotKept;
        struct flock holder = set_byte(F_WRLCK, set);
        if (::fcntl(fd, F_OFD_GETLK, &holder) != 0)
            return SetClaim::NotKept;
        if (holder.l_type != F_UNLCK)
            return is_a_copys_claim(holder, set) ? SetClaim::OpenElsewhere
                                                 : SetClaim::BlockedByStranger;
    }
    return SetClaim::OpenElsewhere;
}

int take_window_slot(int fd)
{
    for (int slot = 0; slot < kWindowSlots; ++slot) {
        struct flock byte = set_byte(F_WRLCK, 0);
        byte.l_start = kFirstSlotByte + slot;
        if (::fcntl(fd, F_OFD_SETLK, &byte) == 0)
            return slot;
    }
    return 0;
}

} // namespace

SetClaim ClaimScheduleSet(LPCSTR lpszIniFile, int nSet)
{
    ReleaseScheduleSet();
    const int fd = open_lock_file(lpszIniFile);
    if (fd < 0)
        return SetClaim::NotKept;
    const SetClaim claim = claim_set_byte(fd, nSet);
    if (claim == SetClaim::Held) {
        g_claim_fd = fd;
        g_window_slot = take_window_slot(fd);
    } else
        ::close(fd);
    return claim;
}

void ReleaseScheduleSet()
{
    sys::stop_listening_for_set();
    if (g_claim_fd >= 0)
        ::close(g_claim_fd);
    g_claim_fd = -1;
    g_window_slot = 0;
}

int ScheduleSetWindowSlot() { return g_window_slot; }
