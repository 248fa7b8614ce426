// Plays one clip for a fixed time.
#pragma once

#include "common/Main.h"
#include "engine/animation/Animation.h"
#include "engine/core/Task.h"

namespace Main {

class AnimationPlayer final : public Component {
public:
    AnimationPlayer(Animation& anim, float animationSeconds) : anim(anim), animationSeconds(animationSeconds) {}

    /// Completes at once, and restarts nothing, while it plays.
    Task<> Play();
    /// Ends a play where it stands, and whatever awaits it.
    void Reset();

private:
    Ref<Animation> anim;
    float animationSeconds;
    bool isPlaying = false;
};

}  // namespace Main
