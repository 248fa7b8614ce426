// Pairs of particle systems that a clip's events can start.
#pragma once

#include "common/Main.h"
#include "engine/animation/ParticleSystem.h"

namespace Main {

// The two systems start separately, but `StopEffect` stops both. Both references must be set
// before a clip's event arrives.
class HBEffectComponent final : public Component {
public:
    Ref<ParticleSystem> ps;
    Ref<ParticleSystem> ps2;

    void PlayHBEffect() const { ps->Play(); }
    void PlayPs2() const { ps2->Play(); }
    void StopEffect() const {
        ps->Stop();
        ps2->Stop();
    }
};

// Nothing here stops either system; `StopMotion` or `PutOutParticles` does so for those below its
// root.
class SpadeQNEffectComponent final : public Component {
public:
    Ref<ParticleSystem> ps;
    Ref<ParticleSystem> ps1;

    void PlaySpadeQN() const { ps->Play(); }
    void PlaySpadeQParticle() const { ps1->Play(); }
};

}  // namespace Main
