// The programs the desktop tests start keep what they keep of their runs in a state folder of
// the test program's own, never in the user's; so is the data folder.
#include "tests/support/private_state_home.h"
#include "tests/support/private_data_home.h"

namespace {
const PrivateStateHome state_home;
const PrivateDataHome data_home;
} // namespace
