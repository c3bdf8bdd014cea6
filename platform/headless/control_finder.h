// Finding the control a scripted user means by its id, as the program's dialogs hold it.
#pragma once

#include "platform/api/types.h"

namespace headless {

// The newest live window (dialogs last made first) that holds a control with this id, or 0.
HWND find_control(int id);
// find_control, or an exception that names the id.
HWND require_control(int id);

} // namespace headless
