// The layer's own WIN.INI in the user's configuration directory.
#include "platform/api/profile.h"
#include "tests/support/environment_guard.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WinIni, LivesInConfigHomeWhoseFolderTheFirstWriteCreates)
{
    TempDir dir;
    EnvironmentGuard config("XDG_CONFIG_HOME", dir.path().c_str());
    char buffer[80];
    // No file exists yet: reading gives the empty default and length 0.
    EXPECT_EQ(GetProfileString("windows", "Device", "", buffer, sizeof buffer), 0);

    ASSERT_TRUE(WriteProfileString("windows", "device", "Office,CUPS,ipp://office"));
    // The key is stored in the spelling the writer gave, and lines end in CR LF.
    EXPECT_EQ(read_bytes(dir.file("korvalen/win.ini")),
        "[windows]\r\ndevice=Office,CUPS,ipp://office\r\n");
    // Section and key are found whatever their case. The 24 counts the characters of the value
    // without its terminating null.
    EXPECT_EQ(GetProfileString("Windows", "Device", "", buffer, sizeof buffer), 24);
    EXPECT_STREQ(buffer, "Office,CUPS,ipp://office");
}

TEST(WinIni, FallsBackToDotConfigInHome)
{
    TempDir dir;
    EnvironmentGuard home("HOME", dir.path().c_str());
    // A relative value is treated as unset, so the file goes to .config under HOME.
    EnvironmentGuard config("XDG_CONFIG_HOME", "relative/is/ignored");
    ASSERT_TRUE(WriteProfileString("windows", "device", "x"));
    EXPECT_EQ(read_bytes(dir.file(".config/korvalen/win.ini")), "[windows]\r\ndevice=x\r\n");
}

} // namespace
