// Loading and saving one schedule set of a schedule file shared by 10, 1,000 and 10,000 sets,
// each beside its floor: the least work that gives the same result. A load's floor reads the file
// once and splits it into lines, into memory kept from the last read; a save's floor writes the
// whole file once to a temporary file, syncs it, renames it over the old one and syncs the folder,
// the sync policy of a save.
#include "program/globals.h"
#include "schedule/schedule.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A schedule file as that many running copies leave it: every entry enabled, a comment at the
// top; this copy's set is the middle one.
class ScheduleFile {
public:
    explicit ScheduleFile(int sets)
    {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "korvalen-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        m_directory = pattern;
        m_path = m_directory + "/KORVALEN.INI";
        std::ofstream file(m_path, std::ios::binary);
        file << "; Korvalen schedule file\r\n";
        for (int set = 1; set <= sets; ++set) {
            for (int entry = 1; entry <= kEntryCount; ++entry) {
                file << "[Schedule" << set << "-Entry" << entry << "]\r\nTitle=Backup " << set
                     << '.' << entry << "\r\nProgram=/usr/bin/rsync -a /home/user/ /backup/" << set
                     << "\r\nEnabled=1\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime=06:05PM\r\n"
                        "Days=MTWHF\r\n";
            }
        }
        m_set = sets / 2 + 1;
    }
    ~ScheduleFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_directory, ignored);
    }

    // Makes the program's globals point at this file and set.
    void use() const
    {
        std::strcpy(szIniFile, m_path.c_str());
        nSchedule = static_cast<std::int16_t>(m_set);
    }
    const std::string& path() const { return m_path; }
    const std::string& directory() const { return m_directory; }

private:
    std::string m_directory;
    std::string m_path;
    int m_set = 1;
};

ScheduleFile& schedule_file(int sets)
{
    static std::map<int, std::unique_ptr<ScheduleFile>> files;
    std::unique_ptr<ScheduleFile>& file = files[sets];
    if (!file)
        file = std::make_unique<ScheduleFile>(sets);
    return *file;
}

// Another copy has saved in between: a new modification time makes the file a new version.
void touch(const std::string& path)
{
    static long mtime_s = 1'000'000;
    struct timespec times[2] = { { 0, UTIME_OMIT }, { ++mtime_s, 0 } };
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

void BM_Load(benchmark::State& state)
{
    const ScheduleFile& file = schedule_file(static_cast<int>(state.range(0)));
    file.use();
    for (auto _ : state) {
        state.PauseTiming();
        touch(file.path());
        state.ResumeTiming();
        LoadSchedule();
        benchmark::DoNotOptimize(TheSched);
    }
}

// Its block and its lines are kept from one read to the next, as the store keeps them.
void BM_LoadFloor(benchmark::State& state)
{
    const ScheduleFile& file = schedule_file(static_cast<int>(state.range(0)));
    std::unique_ptr<char[]> bytes;
    std::size_t capacity = 0;
    std::vector<std::string_view> lines;
    for (auto _ : state) {
        state.PauseTiming();
        touch(file.path());
        state.ResumeTiming();
        int fd = ::open(file.path().c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status { };
        ::fstat(fd, &status);
        if (capacity < static_cast<std::size_t>(status.st_size) + 1) {
            capacity = static_cast<std::size_t>(status.st_size) + 1;
            bytes = std::make_unique_for_overwrite<char[]>(capacity);
        }
        std::size_t size = 0;
        for (ssize_t got; (got = ::read(fd, bytes.get() + size, capacity - size)) > 0;)
            size += static_cast<std::size_t>(got);
        ::close(fd);
        lines.clear();
        for (const char *start = bytes.get(), *end = start + size; start < end;) {
            const char* stop = static_cast<const char*>(
                std::memchr(start, '\n', static_cast<std::size_t>(end - start)));
            stop = stop ? stop : end;
            lines.emplace_back(start, static_cast<std::size_t>(stop - start));
            start = stop + 1;
        }
        benchmark::DoNotOptimize(lines.data());
    }
}

// One changed entry: lock, check the file, one rewrite, sync and rename.
void BM_Save(benchmark::State& state)
{
    const ScheduleFile& file = schedule_file(static_cast<int>(state.range(0)));
    file.use();
    LoadSchedule();
    int pass = 0;
    for (auto _ : state) {
        std::snprintf(TheSched[0].title, sizeof TheSched[0].title, "Pass %d", ++pass % 1000);
        SaveSchedule();
    }
}

void BM_SaveFloor(benchmark::State& state)
{
    const ScheduleFile& file = schedule_file(static_cast<int>(state.range(0)));
    std::ifstream in(file.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string temporary = file.path() + ".floor";
    for (auto _ : state) {
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        for (std::size_t done = 0; done < bytes.size();)
            done += static_cast<std::size_t>(::write(fd, bytes.data() + done, bytes.size() - done));
        ::fsync(fd);
        ::close(fd);
        ::rename(temporary.c_str(), file.path().c_str());
        int directory = ::open(file.directory().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(directory);
        ::close(directory);
    }
}

void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(10)->Arg(1000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Load)->Apply(sizes);
BENCHMARK(BM_LoadFloor)->Apply(sizes);
BENCHMARK(BM_Save)->Apply(sizes);
BENCHMARK(BM_SaveFloor)->Apply(sizes);

} // namespace
