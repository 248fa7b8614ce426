// Plays one clip.
#pragma once

#include "engine/animation/ClipPlayer.h"

namespace Engine {

enum class EAutoPlay { No, OnEnable };

class Animation final : public ClipPlayer {
public:
    explicit Animation(Clip clip, EAutoPlay autoPlay = EAutoPlay::No) : clip(std::move(clip)), autoPlay(autoPlay) {}

    /// From the beginning, also when it is playing.
    void Play() { Begin(clip); }
    const Clip& GetClip() const { return clip; }

protected:
    /// A clip that waits to be played leaves the tree as the template built it.
    void OnEnable() override {
        ClipPlayer::OnEnable();
        if (autoPlay == EAutoPlay::OnEnable) Play();
    }

private:
    Clip clip;
    EAutoPlay autoPlay;
};

}  // namespace Engine
