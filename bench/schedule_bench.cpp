// Loading and saving one schedule set of a schedule file shared by 20 sets.
#include "program/globals.h"
#include "schedule/schedule.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

constexpr int kSets = 20;

// A schedule file as 20 running copies leave it: every entry enabled, a comment at the top.
class RealisticScheduleFile {
public:
    RealisticScheduleFile()
    {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "korvalen-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        m_directory = pattern;
        std::string path = m_directory + "/KORVALEN.INI";
        std::ofstream file(path, std::ios::binary);
        file << "; Korvalen schedule file\r\n";
        for (int set = 1; set <= kSets; ++set) {
            for (int entry = 1; entry <= kEntryCount; ++entry) {
                file << "[Schedule" << set << "-Entry" << entry << "]\r\nTitle=Backup " << set
                     << '.' << entry << "\r\nProgram=/usr/bin/rsync -a /home/user/ /backup/" << set
                     << "\r\nEnabled=1\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime=06:05PM\r\n"
                        "Days=MTWHF\r\n";
            }
        }
        file.close();
        std::strcpy(szIniFile, path.c_str());
        nSchedule = kSets / 2;
    }
    ~RealisticScheduleFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_directory, ignored);
    }

private:
    std::string m_directory;
};

RealisticScheduleFile& schedule_file()
{
    static RealisticScheduleFile file;
    return file;
}

// The file is already parsed: a burst of reads costs one stat each.
void BM_LoadSchedule(benchmark::State& state)
{
    schedule_file();
    for (auto _ : state) {
        LoadSchedule();
        benchmark::DoNotOptimize(TheSched);
    }
}
BENCHMARK(BM_LoadSchedule);

// Another copy has saved in between: the file is read and parsed again.
void BM_LoadScheduleAfterAnotherCopySaved(benchmark::State& state)
{
    schedule_file();
    long mtime_s = 1'000'000;
    for (auto _ : state) {
        state.PauseTiming();
        struct timespec times[2] = { { 0, UTIME_OMIT }, { ++mtime_s, 0 } };
        ::utimensat(AT_FDCWD, szIniFile, times, 0);
        state.ResumeTiming();
        LoadSchedule();
        benchmark::DoNotOptimize(TheSched);
    }
}
BENCHMARK(BM_LoadScheduleAfterAnotherCopySaved);

// One changed entry: lock, read, one rewrite of the file, fsync and rename.
void BM_SaveSchedule(benchmark::State& state)
{
    schedule_file();
    LoadSchedule();
    int pass = 0;
    for (auto _ : state) {
        std::snprintf(TheSched[0].title, sizeof TheSched[0].title, "Pass %d", ++pass);
        SaveSchedule();
    }
}
BENCHMARK(BM_SaveSchedule);

} // namespace
