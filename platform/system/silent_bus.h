// Whether a D-Bus bus takes a connection and then says nothing. libdbus waits for the answer
// that opens every connection without a limit, so a client that connects to such a bus, as Qt
// does on the main thread, is held for ever.
#pragma once

#include <chrono>
#include <string>

namespace sys {

// The session bus's address as libdbus finds it: DBUS_SESSION_BUS_ADDRESS, else the user's bus
// socket in XDG_RUNTIME_DIR; empty when there is neither.
std::string session_bus_address();

// Tries the address list's entries in order, as libdbus does, up to the first that takes a
// connection (or whose socket has no room left in its queue), and asks it how a client may
// authenticate. True when no answer comes within `limit`. False when one comes, when no entry
// takes a connection, or when the first one that may is of a kind not looked at here (only unix
// sockets are).
bool bus_is_silent(const std::string& address, std::chrono::milliseconds limit);

} // namespace sys
