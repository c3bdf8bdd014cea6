// libcanberra, opened on the first sound rather than at start-up: it and its codecs are only
// needed when an alarm or a wave file plays.
#pragma once

#include <canberra.h>

namespace sys {

// The library's functions that the sound service calls.
struct CanberraLibrary {
    decltype(&ca_context_create) context_create;
    decltype(&ca_context_destroy) context_destroy;
    decltype(&ca_context_change_props_full) context_change_props_full;
    decltype(&ca_context_play_full) context_play_full;
    decltype(&ca_context_cancel) context_cancel;
    decltype(&ca_proplist_create) proplist_create;
    decltype(&ca_proplist_destroy) proplist_destroy;
    decltype(&ca_proplist_sets) proplist_sets;
};

// Opens the library once for the process; null when it or one of its functions is missing.
const CanberraLibrary* canberra_library();

} // namespace sys
