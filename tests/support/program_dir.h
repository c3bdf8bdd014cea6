// The program installed in a fresh directory of its own: WinMain on the test bed looks for its
// schedule file and its help file there, so no two tests ever share a file, and every test
// starts from the program's globals as a fresh copy has them.
#pragma once

#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "tests/support/program_globals.h"
#include "tests/support/schedule_sections.h"
#include "tests/support/temp_dir.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace program_test {

// The directory, as a base made before the sections that name a file in it.
struct ProgramFolder {
    TempDir m_dir;
};

class ProgramDir : private ProgramFolder, public ScheduleSections {
public:
    explicit ProgramDir(headless::TestBed& bed)
        : ScheduleSections(m_dir.file("KORVALEN.INI"), 1)
    {
        bed.set_module_path(m_dir.file("korvalen"));
        reset_program_globals();
    }

    std::filesystem::path path() const { return m_dir.path(); }
    const std::string& schedule_file() const { return file(); }

    // The help file as it ships, beside the executable.
    void install_help_file() const
    {
        const std::filesystem::path source
            = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path()
            / "resources" / "korvalen.hlp";
        std::filesystem::copy_file(source, m_dir.file("korvalen.hlp"));
    }

    // A file of the given size in bytes below the directory; returns its full path.
    std::string add_file(const std::string& name, std::size_t size = 1) const
    {
        std::string file = m_dir.file(name);
        std::ofstream(file) << std::string(size, 'x');
        return file;
    }

    // WinMain as a freshly started copy, on set 1 unless the command line says otherwise.
    std::int16_t run(const std::string& command_line = "1", std::int16_t current_pgm = 0) const
    {
        reset_program_globals(current_pgm);
        return run_win_main(command_line);
    }
};

} // namespace program_test
