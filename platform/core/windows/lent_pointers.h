// Pointers that travel with a sent message. LPARAM holds 32 bits, as the classic interface's far
// pointers did; a pointer of this platform does not fit, so the pointer forms of SendMessage lend
// it to the window procedure under a stand-in lParam that names it only while the call runs.
#pragma once

#include "platform/api/types.h"

namespace core {

// The text lent under lParam (a buffer lent to be filled reads as a text too), or null when
// lParam names no pointer lent by a call still running.
LPCSTR lent_text(LPARAM lParam);
// The buffer lent under lParam to be filled, or null (a lent text is never written).
LPSTR lent_buffer(LPARAM lParam);

} // namespace core
