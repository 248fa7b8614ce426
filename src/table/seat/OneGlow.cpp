/*
 * Fades the light through its canvas group and the sparks through their own alpha, as two separate
 * sets of tweens. Both ways of changing the glow first stop both sets, so an old fade cannot work
 * against a new one.
 */
#include "table/seat/OneGlow.h"

#include "app/service/ISoundSystem.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Architecture.h"
#include "engine/ui/CanvasGroup.h"
#include "table/effects/ParticleHolders.h"
#include "table/middle/TableTweenIds.h"

namespace Main {
namespace {

// In seconds.
constexpr float FadeIn = 0.5F;
constexpr float FadeOut = 0.7F;
constexpr float ParticleFade = 0.2F;

}  // namespace

void OneGlow::SetOneEffectActive(bool isActive) {
    // Has to come before Play: killing an unfinished fade-out runs its OnKill, which stops the
    // particle system.
    StopFades();
    for (const auto& system : particles.particleSystems) SetParticleSystemColor(*system, isActive);
    if (!isActive) {
        Tweens::Fade(group, 0, FadeOut);
        return;
    }
    GetSystem<ISoundSystem>()->PlaySoundEffect(ESoundType::LastOneEffect);
    for (const auto& system : particles.particleSystems) system->Play();
    group.SetAlpha(0);
    Tweens::Fade(group, 1, FadeIn);
}

void OneGlow::Reset() {
    StopFades();
    group.SetAlpha(0);
    for (const auto& system : particles.particleSystems) system->Stop();
}

void OneGlow::StopFades() const {
    Tweens::Kill(group);
    Tweens::Kill(FadeId());
}

void OneGlow::SetParticleSystemColor(ParticleSystem& system, bool isVisible) const {
    Tweens::Progress(&system, ParticleFade, [&system, isVisible](float t) { system.SetAlpha(isVisible ? t : 1 - t); })
        .SetId(FadeId())
        .OnKill([system = Ref(system), isVisible] {
            // Only a fade-out stops the system, once it ends or is cut short. The Ref is tested
            // because the system may be gone by then.
            if (system && !isVisible) system->Stop();
        });
}

std::string OneGlow::FadeId() const {
    return TableTweenIds::Of(EAnimationGroup::Battle::Battle_OneEffectParticles, unit);
}

}  // namespace Main
