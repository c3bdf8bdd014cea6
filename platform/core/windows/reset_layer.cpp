/*
 * Puts the layer back to its starting state by destroying the windows through their normal path,
 * then replacing the whole state.
 */
#include "platform/core/windows/registry.h"

#include "platform/api/window.h"
#include "platform/core/kernel/program_ends.h"
#include "platform/core/windows/layer_state.h"

namespace core {

void reset_layer()
{
    for (HWND window : top_level_windows()) {
        // An earlier pass may have destroyed this window too, as an owned popup goes with its
        // owner.
        if (IsWindow(window))
            DestroyWindow(window);
    }
    const ModuleResourceSet* resources = layer().resources;
    // The resource set is carried over by hand because the new state would lose it.
    layer() = LayerState {};
    layer().resources = resources;
    reset_program_ends();
}

} // namespace core
