// A directory of its own for a test's files, removed with everything in it when the test ends,
// and byte-exact file helpers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The names in a directory, sorted.
inline std::vector<std::string> names_in(const std::string& directory)
{
    std::vector<std::string> found;
    // Lists one level only: a subdirectory appears by its name, and its contents are not visited.
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        found.push_back(entry.path().filename().string());
    // Directory iteration has no specified order, so sorting lets a test compare against a fixed
    // list.
    std::sort(found.begin(), found.end());
    return found;
}

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvalen-XXXXXX").string();
        // mkdtemp replaces the six X's in place with a unique suffix and creates the directory, so
        // pattern must be writable and afterwards holds the real path.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDir()
    {
        // With an error code, a failed removal is reported there instead of thrown; an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would share the path, and whichever object died first would delete the other's files.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    std::vector<std::string> names() const { return names_in(m_path); }

private:
    std::string m_path;
};

inline void write_bytes(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_bytes(const std::string& path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Compares file contents without printing megabytes: names the first differing offset.
inline testing::AssertionResult same_bytes(std::string_view expected, std::string_view actual)
{
    if (expected == actual)
        return testing::AssertionSuccess();
    std::size_t at = 0;
    // If one text is a prefix of the other, this stops at the shorter length: "abc" against "abcd"
    // gives 3.
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    auto around = [at](std::string_view text) {
        std::string shown;
        // Shows up to 60 bytes, starting 20 before the difference: offset 100 shows bytes 80 to
        // 139. The start never exceeds either size, so substr does not throw.
        for (char c : text.substr(at > 20 ? at - 20 : 0, 60)) {
            if (c == '\r')
                shown += "\\r";
            else if (c == '\n')
                shown += "\\n";
            else if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) {
                char escaped[8];
                // Without the cast, a negative char would be sign-extended and print as eight hex
                // digits instead of two.
                std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
                shown += escaped;
            } else
                shown += c;
        }
        return shown;
    };
    return testing::AssertionFailure()
        << "sizes " << expected.size() << " and " << actual.size() << ", first difference at " << at
        << "\n expected: " << around(expected) << "\n actual:   " << around(actual);
}
