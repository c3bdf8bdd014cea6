// The claim's end of the activation listener: the listener goes when the claim is given up.
#pragma once

namespace sys {

void stop_listening_for_set();

} // namespace sys
