// Plays tweens in named groups, so that a whole group can be stopped and a caller can learn how its tween ended.
#pragma once

#include <string>

#include "SimpleFramework/animation/IPlayableController.h"
#include "common/EAnimationGroup.h"
#include "engine/animation/Tween.h"
#include "engine/core/EnumNames.h"

namespace Main {

/// A group, given as a member of `EAnimationGroup` or as text.
struct AnimationGroup {
    template <ScopedEnum E>
    AnimationGroup(E member) : key(EnumName(member)) {}
    AnimationGroup(std::string key) : key(std::move(key)) {}

    std::string key;
};

class IAnimationUtility {
public:
    virtual ~IAnimationUtility() = default;

    /// `Cancelled` when `KillAni` stopped the tween; `Finished` when it ran out or was killed in any other way.
    virtual Task<EPlayResult> AniAwaiter(Tween tween, AnimationGroup group) = 0;
    virtual void AniFireAndForget(const Tween& tween, const AnimationGroup& group) = 0;
    /// Stops every animation of the group where it stands.
    virtual void KillAni(const AnimationGroup& group) = 0;
};

}  // namespace Main
