// A scroll rect that stands still while it is scaled to zero, as it is in a hidden form.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"

namespace SimpleFramework {

class FixedScrollRect final : public Engine::ScrollRect {
protected:
    void LateUpdate() override {
        constexpr float SmallestScale = 0.0001F;
        const Engine::Vec3 scale = glm::abs(Owner().WorldScale());
        if (scale.x > SmallestScale && scale.y > SmallestScale) ScrollRect::LateUpdate();
    }
};

}  // namespace SimpleFramework
