// How the test bed's message loop offers each message to the open dialogs, as the program's own
// loop offers it to its panels.
#pragma once

#include "platform/api/types.h"

namespace headless {

// Whether a dialog took the message. The first dialog that handles it stops the search:
// handling it may have destroyed the others.
bool dialog_took_message(MSG& msg);

} // namespace headless
