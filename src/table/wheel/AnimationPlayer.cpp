/*
 * Enables a clip for a fixed time, with `isPlaying` turning away further calls meanwhile.
 */
#include "table/wheel/AnimationPlayer.h"

#include "engine/core/Delay.h"

namespace Main {

Task<> AnimationPlayer::Play() {
    if (isPlaying) co_return;
    isPlaying = true;
    anim->SetEnabled(true);
    anim->Play();
    co_await Delay(Seconds(animationSeconds));
    anim->SetEnabled(false);
    isPlaying = false;
}

void AnimationPlayer::Reset() {
    // The cancelled play never reaches its last lines, so their work is repeated here.
    Tasks().Cancel();
    anim->SetEnabled(false);
    isPlaying = false;
}

}  // namespace Main
