// The stars of the experience display.
#pragma once

#include "common/Main.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Builder.h"

namespace Main {

class ExpParticlePlay final : public Component {
public:
    ExpParticlePlay(ParticleSystem& burstStar, ParticleSystem& longLifeStar)
        : burstStar(burstStar), longLifeStar(longLifeStar) {}

    /// One ring of stars that fly apart.
    void PlayBurstStar() { burstStar->Play(); }
    /// Stars that keep twinkling.
    void PlayLongLifeStar() { longLifeStar->Play(); }
    /// Stops both and deactivates their objects.
    void StopAllParticles();

private:
    Ref<ParticleSystem> burstStar;
    Ref<ParticleSystem> longLifeStar;
};

/// Puts both kinds of star around `effect`, about 400 units wide on each side.
ExpParticlePlay& BuildExpParticles(Builder effect);

}  // namespace Main
