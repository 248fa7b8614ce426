// The light and the sparks around a seat's last card.
#pragma once

#include "engine/scene/Component.h"
#include "rules/definition/Enums.h"

namespace Engine {
class CanvasGroup;
class ParticleSystem;
}  // namespace Engine

namespace Main {

class ParticleSystemContainer;

class OneGlow final : public Component {
public:
    OneGlow(EUnit unit, CanvasGroup& group, ParticleSystemContainer& particles)
        : unit(unit), group(group), particles(particles) {}

    /// Fades in, with its sound, or out. The last call wins.
    void SetOneEffectActive(bool isActive);
    /// Out at once.
    void Reset();

private:
    void StopFades() const;
    void SetParticleSystemColor(ParticleSystem& system, bool isVisible) const;
    std::string FadeId() const;

    EUnit unit;
    CanvasGroup& group;
    ParticleSystemContainer& particles;
};

}  // namespace Main
