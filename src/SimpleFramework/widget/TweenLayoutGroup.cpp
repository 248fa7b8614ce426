/*
 * Turns each placement the layout asks for into a tween, and remembers the running ones by child
 * and axis.
 */
#include "SimpleFramework/widget/TweenLayoutGroup.h"

#include <algorithm>

#include "engine/animation/Tweens.h"

namespace SimpleFramework {
using namespace Engine;

void TweenHorizontalOrVerticalLayoutGroup::MoveChild(SceneObject& child, int axis, float position) {
    std::erase_if(glides, [](const Glide& glide) { return !glide.tween.IsActive(); });
    const auto running =
        std::ranges::find_if(glides, [&](const Glide& glide) { return glide.child == &child && glide.axis == axis; });
    if (running != glides.end()) {
        // A layout that runs again in mid-glide asks for the same target. Leaving the tween alone
        // lets it finish on time instead of starting over.
        if (running->target == position) return;
        running->tween.Kill();
    }
    if (child.AnchoredPosition()[axis] == position) return;

    const auto move = axis == 0 ? Tweens::AnchorMoveX : Tweens::AnchorMoveY;
    glides.push_back({child, axis, position, move(child, position, tweenTime)});
}

}  // namespace SimpleFramework
