/*
 * Sets up a runnable copy of the program in a temporary folder, starts it there and reads back
 * what it leaves. The schedule and the error output are plain files in that folder, so tests
 * exchange data with the program through them, and ini_value picks single values out of the
 * schedule text.
 */
#include "tests/desktop/support/program_copy.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace desktop {

namespace fs = std::filesystem;

namespace {

    std::string read_file(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // getline removes only the '\n', so lines ending in "\r\n" keep a '\r' that would spoil the
    // comparison with a section header and end up in values.
    std::string without_cr(std::string line)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    }

} // namespace

ProgramCopy::ProgramCopy()
    : m_directory(m_dir.path())
{
    fs::copy_file(KORVALEN_EXE, m_directory / "korvalen");
    fs::copy_file(KORVALEN_PRINT_MODULE, m_directory / "korvalen-print.so");
}

void ProgramCopy::write_schedule(const std::string& text) const
{
    // Binary mode keeps the line ends as the test gave them, and the temporary stream closes with
    // this statement, so the file is complete before a program is started.
    std::ofstream(m_directory / "KORVALEN.INI", std::ios::binary) << text;
}

void ProgramCopy::block_schedule() const { fs::create_directory(m_directory / "KORVALEN.INI"); }

// A directory made by block_schedule also counts as existing here.
bool ProgramCopy::has_schedule() const { return fs::exists(m_directory / "KORVALEN.INI"); }

std::string ProgramCopy::schedule() const { return read_file(m_directory / "KORVALEN.INI"); }

std::string ProgramCopy::error_output() const { return read_file(m_directory / "stderr.txt"); }

std::unique_ptr<ChildProcess> ProgramCopy::start(const std::vector<std::string>& arguments,
    const std::vector<std::string>& unset_variables) const
{
    std::vector<std::string> words { (m_directory / "korvalen").string() };
    words.insert(words.end(), arguments.begin(), arguments.end());
    // Each start empties stderr.txt, so error_output() tells of the latest one.
    return std::make_unique<ChildProcess>(
        words, m_directory.string(), (m_directory / "stderr.txt").string(), unset_variables);
}

std::unique_ptr<ChildProcess> ProgramCopy::start_through(
    const std::vector<std::string>& launcher, const std::vector<std::string>& arguments) const
{
    std::vector<std::string> words = launcher;
    words.push_back((m_directory / "korvalen").string());
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The child is the launcher, so its pid and wait status are what the caller gets.
    return std::make_unique<ChildProcess>(
        words, m_directory.string(), (m_directory / "stderr.txt").string());
}

std::string ini_value(const std::string& ini, const std::string& section, const std::string& key)
{
    std::istringstream lines(ini);
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        line = without_cr(line);
        if (line.starts_with("[")) {
            // Every header line decides anew, so a key of the same name in another section is
            // passed over. With section "A" and key "X", the text "[B] X=1 [A] X=2", one item to a
            // line, gives "2".
            inside = line == "[" + section + "]";
        } else if (inside && line.starts_with(key + "=")) {
            return line.substr(key.size() + 1);
        }
    }
    return "";
}

} // namespace desktop
