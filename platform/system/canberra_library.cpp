/*
 * Loads the sound library at run time and hands out a table of its functions, or null when the
 * library or one of the functions is missing. Callers go through canberra_library(), which does
 * the loading on its first call.
 */
#include "platform/system/canberra_library.h"

#include <dlfcn.h>

namespace sys {

namespace {

    // Function is deduced from the table's field, so the cast yields that field's own pointer
    // type.
    template <typename Function> bool find(void* library, const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(dlsym(library, name));
        return function != nullptr;
    }

    const CanberraLibrary* open_canberra()
    {
        // The library stays loaded for the life of the process: its threads may still run.
        void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr)
            return nullptr;
        // Static, because the returned pointer must outlive this call.
        static CanberraLibrary functions {};
        const bool complete = find(library, "ca_context_create", functions.context_create)
            && find(library, "ca_context_destroy", functions.context_destroy)
            && find(library, "ca_context_change_props_full", functions.context_change_props_full)
            && find(library, "ca_context_play_full", functions.context_play_full)
            && find(library, "ca_context_cancel", functions.context_cancel)
            && find(library, "ca_proplist_create", functions.proplist_create)
            && find(library, "ca_proplist_destroy", functions.proplist_destroy)
            && find(library, "ca_proplist_sets", functions.proplist_sets);
        return complete ? &functions : nullptr;
    }

} // namespace

const CanberraLibrary* canberra_library()
{
    // Initialized once, even with several threads calling; a null result is kept too, so a failed
    // load is not retried.
    static const CanberraLibrary* const library = open_canberra();
    return library;
}

} // namespace sys
