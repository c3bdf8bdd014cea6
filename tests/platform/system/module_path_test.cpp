/*
 * Checks that GetModuleFileName gives the running executable's resolved path and its length, and
 * cuts the path to fit a small buffer.
 */
#include "platform/api/module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(GetModuleFileName, GivesTheResolvedPathOfTheRunningExecutable)
{
    char path[4096];
    const int length = GetModuleFileName(0, path, sizeof path);
    ASSERT_GT(length, 0);
    EXPECT_EQ(std::string(path).size(), static_cast<std::size_t>(length));
    EXPECT_EQ(std::filesystem::path(path), std::filesystem::canonical("/proc/self/exe"));
}

TEST(GetModuleFileName, CutsThePathToTheBuffer)
{
    char full[4096];
    const int full_length = GetModuleFileName(0, full, sizeof full);
    char cut[6] = "xxxxx";
    // Size 5 holds four characters and the null; the length returned is that of the cut text.
    EXPECT_EQ(GetModuleFileName(0, cut, 5), 4);
    EXPECT_EQ(std::string(cut), std::string(full, 4));
    EXPECT_EQ(cut[5], '\0'); // the byte past the given size is untouched
    // Size 1 has room for the null alone.
    EXPECT_EQ(GetModuleFileName(0, cut, 1), 0);
    EXPECT_EQ(cut[0], '\0');
    EXPECT_GT(full_length, 4);
}

} // namespace
