// The programs the desktop tests start keep what they keep of their runs in a state folder of
// the test program's own, never in the user's.
#include "tests/support/private_state_home.h"

namespace {
const PrivateStateHome state_home;
} // namespace
