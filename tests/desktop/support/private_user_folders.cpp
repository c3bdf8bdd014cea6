// The programs the desktop tests start keep their runs, their data and their settings in
// folders of the test program's own, never in the user's.
#include "tests/support/private_user_folders.h"

namespace {
const PrivateUserFolders user_folders;
} // namespace
