// Clips a tree of graphics, and the pointer's hits on it, to a rectangle.
#pragma once

#include "engine/ui/CanvasElement.h"

namespace Engine {

/// Clips to the upright screen rectangle around its object.
class RectMask final : public CanvasElement {
public:
    void Affect(CanvasState& state) const override;
};

}  // namespace Engine
