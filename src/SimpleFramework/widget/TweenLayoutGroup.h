// Layout groups whose children glide to their places. Sizes still change at once.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/LayoutGroup.h"

namespace SimpleFramework {

class TweenHorizontalOrVerticalLayoutGroup : public Engine::HorizontalOrVerticalLayoutGroup {
public:
    float tweenTime = 0.5F;

protected:
    using HorizontalOrVerticalLayoutGroup::HorizontalOrVerticalLayoutGroup;

    void MoveChild(Engine::SceneObject& child, int axis, float position) override;

private:
    /// Where a child was last sent along an axis.
    struct Glide {
        Engine::Ref<Engine::SceneObject> child;
        int axis;
        float target;
        Engine::Tween tween;
    };

    std::vector<Glide> glides;
};

class TweenHorizontalLayoutGroup final : public TweenHorizontalOrVerticalLayoutGroup {
public:
    explicit TweenHorizontalLayoutGroup(float spacing = 0) : TweenHorizontalOrVerticalLayoutGroup(0, spacing) {}
};

}  // namespace SimpleFramework
