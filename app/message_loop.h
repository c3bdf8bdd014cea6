// The program's outer message loop.
#pragma once

#include "platform/win16.h"

// Runs until the quit message and returns its code. Every message is offered to the list panel,
// then to the change panel (its time keys first), before it is translated and dispatched.
WPARAM RunMessageLoop();
