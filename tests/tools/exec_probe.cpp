// Started by the WinExec tests: writes its arguments and its open descriptors to the file named
// by its first argument, one per line ("arg <text>", "fd <number>"), what its standard input is
// ("stdin <path>"), whether it leads its own session ("session_leader 0|1"), then "end". The file
// appears complete at once (written beside it and renamed), so a test can poll for it.
#include <climits>
#include <cstdio>
#include <string>

#include <dirent.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 1;
    const std::string path = argv[1];
    const std::string partial = path + ".partial";
    std::FILE* out = std::fopen(partial.c_str(), "w");
    if (out == nullptr)
        return 1;
    for (int i = 2; i < argc; ++i)
        std::fprintf(out, "arg %s\n", argv[i]);
    // Leave out the descriptors this program opened itself: the output file and the listing.
    const int own_out = fileno(out);
    DIR* fds = opendir("/proc/self/fd");
    const int own_dir = dirfd(fds);
    while (const dirent* entry = readdir(fds)) {
        if (entry->d_name[0] == '.')
            continue;
        const int fd = std::stoi(entry->d_name);
        if (fd != own_out && fd != own_dir)
            std::fprintf(out, "fd %d\n", fd);
    }
    closedir(fds);
    char stdin_path[PATH_MAX] = {};
    if (readlink("/proc/self/fd/0", stdin_path, sizeof stdin_path - 1) < 0)
        stdin_path[0] = '\0';
    std::fprintf(out, "stdin %s\n", stdin_path);
    std::fprintf(out, "session_leader %d\n", getsid(0) == getpid() ? 1 : 0);
    std::fprintf(out, "end\n");
    std::fclose(out);
    return std::rename(partial.c_str(), path.c_str()) == 0 ? 0 : 1;
}
