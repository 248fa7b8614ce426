/*
 * Narrows the canvas clip to this object's screen bounds, zoomed and shifted as the canvas is, so
 * nested masks intersect.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/ScreenSpace.h"

namespace Engine {

void RectMask::Affect(CanvasState& state) const {
    const Rect bounds = ScreenBounds(Owner());
    Rect area{bounds.min * state.zoom + state.shift, bounds.max * state.zoom + state.shift};
    if (state.clip) {
        area.min = glm::max(area.min, state.clip->min);
        // The outer max keeps the area from turning inside out when the two rectangles do not
        // meet: it becomes empty instead.
        area.max = glm::max(area.min, glm::min(area.max, state.clip->max));
    }
    state.clip = area;
}

}  // namespace Engine
