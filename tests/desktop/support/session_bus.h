// A session bus of the test's own (see private_bus.h), for the program and the notification
// server started meanwhile.
#pragma once

#include "tests/desktop/support/private_bus.h"

namespace desktop {

class PrivateSessionBus : public PrivateBus {
public:
    PrivateSessionBus()
        : PrivateBus(Kind::Session)
    {
    }
};

} // namespace desktop
