#include "platform/core/dialogs/box_cascade.h"

#include <algorithm>

namespace core {

namespace {

    bool overlap(const RECT& a, const RECT& b)
    {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }

    bool inside(const POINT& origin, int width, int height, const RECT& screen)
    {
        return origin.x >= screen.left && origin.y >= screen.top && origin.x + width <= screen.right
            && origin.y + height <= screen.bottom;
    }

    // Moves the box from `start` until every open box it overlaps shows its corner: a box below
    // the new one stands a step up and left of it, one above it a step down and right. Each
    // open box can push the new one once in each pass, so the passes are bounded.
    POINT cascade_from(
        POINT start, int width, int height, const std::vector<OpenBoxPlace>& open, int step_px)
    {
        POINT origin = start;
        for (std::size_t pass = 0; pass <= open.size(); ++pass) {
            bool moved = false;
            for (const OpenBoxPlace& box : open) {
                const RECT place { origin.x, origin.y, origin.x + width, origin.y + height };
                if (!overlap(place, box.rect))
                    continue;
                const POINT before = origin;
                if (box.stays_above) {
                    origin.x = std::min(origin.x, box.rect.left - step_px);
                    origin.y = std::min(origin.y, box.rect.top - step_px);
                } else {
                    origin.x = std::max(origin.x, box.rect.left + step_px);
                    origin.y = std::max(origin.y, box.rect.top + step_px);
                }
                moved = moved || origin.x != before.x || origin.y != before.y;
            }
            if (!moved)
                break;
        }
        return origin;
    }

} // namespace

POINT cascaded_box_origin(
    const RECT& wanted, const std::vector<OpenBoxPlace>& open, const RECT& screen, int step_px)
{
    const int width = wanted.right - wanted.left;
    const int height = wanted.bottom - wanted.top;
    const POINT cascaded = cascade_from({ wanted.left, wanted.top }, width, height, open, step_px);
    if (inside(cascaded, width, height, screen))
        return cascaded;
    // Run off the screen: the cascade starts again at the screen's top-left corner.
    const POINT again = cascade_from({ screen.left, screen.top }, width, height, open, step_px);
    if (inside(again, width, height, screen))
        return again;
    return { std::max(screen.left, std::min(cascaded.x, screen.right - width)),
        std::max(screen.top, std::min(cascaded.y, screen.bottom - height)) };
}

} // namespace core
