// Components that do no more than hold particle systems for a form or a clip.
#pragma once

#include <vector>

#include "common/Main.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Main {

/// The particle systems of one seat's last-card glow.
class ParticleSystemContainer final : public Component {
public:
    std::vector<Ref<ParticleSystem>> particleSystems;
};

/// Lets a clip's event play one particle system.
class ParticleComponent final : public Component {
public:
    explicit ParticleComponent(ParticleSystem& ps) : ps(ps) {}

    void PlayPS() { ps->Play(); }

private:
    Ref<ParticleSystem> ps;
};

/// A hook into every step of the particle system on its own object. The step leaves the particles as they are.
class STMParticles final : public Component {
    void Awake() override {
        Ref(Owner().Get<ParticleSystem>())->onStep.Connect(*this, [](std::span<Particle>) {});
    }
};

}  // namespace Main
