// Dims the whole screen in its colour, except for a round hole around the one thing that a hint is about.
#pragma once

#include "common/Main.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Main {

class GuidanceCircle final : public Graphic {
public:
    explicit GuidanceCircle(Color dimming) { SetColor(dimming); }

    /// The hole stays on its target, also when the table is mirrored for the other hand. `radius` is in screen pixels.
    void SetTarget(SceneObject& target, float radius);

    /// In screen pixels.
    Vec2 Centre() const;
    float Radius() const { return holeRadius; }

    void Draw(const Painter& painter) override;

private:
    Ref<SceneObject> holeTarget;
    float holeRadius = 200;
};

}  // namespace Main
