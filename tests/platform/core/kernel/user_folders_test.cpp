// The user's folders from the XDG variables, and private folders made on demand.
#include "platform/core/kernel/user_folders.h"
#include "tests/support/environment_guard.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(UserFolders, StateFolderFollowsAnAbsoluteVariableElseHome)
{
    TempDir dir;
    // Points the home folder at the temporary one, so the fallback paths are known and do not
    // depend on who runs the test.
    EnvironmentGuard home("HOME", dir.path().c_str());
    {
        EnvironmentGuard state("XDG_STATE_HOME", "/srv/state");
        EXPECT_EQ(kernel::state_directory(), "/srv/state/korvalen");
    }
    // A relative path is ignored just like an empty one, and both fall back to the home folder.
    for (const char* ignored : { "", "relative/state" }) {
        EnvironmentGuard state("XDG_STATE_HOME", ignored);
        EXPECT_EQ(kernel::state_directory(), dir.path() + "/.local/state/korvalen")
            << '"' << ignored << '"';
    }
    EnvironmentGuard state("XDG_STATE_HOME", nullptr);
    EXPECT_EQ(kernel::state_directory(), dir.path() + "/.local/state/korvalen");
}

TEST(UserFolders, PrivateFolderIsMadeWithItsParentsForTheUserAlone)
{
    TempDir dir;
    // Neither a nor b exists yet, so the call has to make three levels.
    const std::string folder = dir.file("a/b/korvalen");
    ASSERT_TRUE(kernel::make_private_directory(folder));
    ASSERT_TRUE(kernel::make_private_directory(folder)) << "an existing folder is fine";
    struct stat status { };
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    // The mask drops the file type bits from st_mode; what remains must be access for the owner
    // alone.
    EXPECT_EQ(status.st_mode & 0777, 0700U);

    // A plain file in the way makes both calls fail, whether it stands at the folder's own path or
    // at its parent's.
    write_bytes(dir.file("file"), "x");
    EXPECT_FALSE(kernel::make_private_directory(dir.file("file")));
    EXPECT_FALSE(kernel::make_private_directory(dir.file("file/below")));
}

} // namespace
