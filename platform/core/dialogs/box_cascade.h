// Where a message box goes when the program already has others open: cascaded, so that of two
// boxes that overlap, the lower one's caption and left edge still show beside the upper one.
#pragma once

#include "platform/api/types.h"

#include <vector>

namespace core {

struct OpenBoxPlace {
    RECT rect;
    // The open box stays above the new one (an alert over a box that is none).
    bool stays_above;
};

// wanted: the new box where it would go alone (centred); step_px: how far a cascaded box stands
// off, at least a caption's height; screen: the area the box must stay inside. Returns the new
// box's top-left corner. Where the open boxes leave no such place on the screen, the box keeps as
// near it as the screen allows.
POINT cascaded_box_origin(
    const RECT& wanted, const std::vector<OpenBoxPlace>& open, const RECT& screen, int step_px);

} // namespace core
