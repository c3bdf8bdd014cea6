// The program installed in a fresh directory of its own: WinMain on the test bed looks for its
// schedule file and its help file there, so no two tests ever share a file.
#pragma once

#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/app/schedule_sections.h"
#include "tests/app/win_main_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace app_test {

class ProgramDir : public ScheduleSections {
public:
    explicit ProgramDir(headless::TestBed& bed)
        : ScheduleSections((fresh_directory() / "KORVALEN.INI").string(), 1)
        , m_dir(std::filesystem::path(file()).parent_path())
    {
        bed.set_module_path((m_dir / "korvalen").string());
    }
    ~ProgramDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    ProgramDir(const ProgramDir&) = delete;
    ProgramDir& operator=(const ProgramDir&) = delete;

    const std::filesystem::path& path() const { return m_dir; }
    const std::string& schedule_file() const { return file(); }

    // The help file as it ships, beside the executable.
    void install_help_file() const
    {
        const std::filesystem::path source
            = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path()
            / "resources" / "korvalen.hlp";
        std::filesystem::copy_file(source, m_dir / "korvalen.hlp");
    }

    // A file of the given size in bytes below the directory; returns its full path.
    std::string add_file(const std::string& name, std::size_t size = 1) const
    {
        const std::filesystem::path file = m_dir / name;
        std::ofstream(file) << std::string(size, 'x');
        return file.string();
    }

    // WinMain on set 1, as a freshly started copy.
    std::int16_t run() const
    {
        reset_shell_globals();
        return run_win_main("1");
    }

private:
    static std::filesystem::path fresh_directory()
    {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "korvalen-program-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a directory from " + pattern);
        return pattern;
    }

    std::filesystem::path m_dir;
};

} // namespace app_test
