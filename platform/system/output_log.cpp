#include "platform/system/output_log.h"

#include "platform/core/kernel/user_folders.h"

#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

namespace {

    int open_log(const std::string& path)
    {
        return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    }

    bool is_full(int log)
    {
        struct stat status { };
        return ::fstat(log, &status) == 0 && status.st_size >= kOutputLogLimitBytes;
    }

    bool same_file(const struct stat& a, const struct stat& b)
    {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    }

    // Several running copies may find the log full at once. Under the lock of the full file,
    // only a copy that still finds that file under the log's name moves it, so no copy moves a
    // new log that another has just begun over the old one.
    void move_to_old_log(int full_log, const std::string& path)
    {
        ::flock(full_log, LOCK_EX);
        struct stat own { };
        struct stat named { };
        if (::fstat(full_log, &own) == 0 && ::stat(path.c_str(), &named) == 0
            && same_file(own, named))
            ::rename(path.c_str(), (path + ".1").c_str());
        ::flock(full_log, LOCK_UN);
    }

} // namespace

std::string output_log_path(const std::string& folder) { return folder + "/program-output.log"; }

int open_output_log(const std::string& folder)
{
    if (!kernel::make_private_directory(folder))
        return -1;
    const std::string path = output_log_path(folder);
    const int log = open_log(path);
    if (log < 0 || !is_full(log))
        return log;
    move_to_old_log(log, path);
    ::close(log);
    // A log that could not be moved is appended to past its limit rather than lose output.
    return open_log(path);
}

void log_program_start(
    int log, const std::string& title, pid_t pid, const std::string& command_line)
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    const std::string line = std::string(stamp) + " korvalen: \"" + title + "\" started as process "
        + std::to_string(pid) + ": " + command_line + "\n";
    // One write, so that lines of programs running side by side do not mix inside it.
    [[maybe_unused]] const ssize_t written = ::write(log, line.data(), line.size());
}

} // namespace sys
