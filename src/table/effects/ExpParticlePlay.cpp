/*
 * Builds two particle systems below an effect and hands both to one component, which plays them
 * separately but stops them together.
 */
#include "table/effects/ExpParticlePlay.h"

#include "table/effects/EffectKit.h"

namespace Main {

void ExpParticlePlay::StopAllParticles() {
    for (const auto& stars : {burstStar, longLifeStar}) {
        stars->Stop();
        stars->Owner().SetActive(false);
    }
}

ExpParticlePlay& BuildExpParticles(Builder effect) {
    const std::vector colors{EffectKit::Gold, EffectKit::PaleGold, Color::White};
    auto burst = EffectKit::Burst(36, 440, colors);
    // Unscaled time keeps the stars moving while game time is slowed or paused.
    burst.clock = EClock::Unscaled;
    // Takes its sprites from `burst`, so it has to come after it. Stars live 1.7 seconds on
    // average, so at 12 a second about 20 are in view once the flow is steady.
    const ParticleSettings twinkle{.sprites = burst.sprites,
                                   .colors = colors,
                                   .rate = 12,
                                   .loop = true,
                                   .lifetime = {1.2, 2.2},
                                   .speed = {15, 50},
                                   .size = {20, 48},
                                   .spin = {-60, 60},
                                   .sizeOverLife = {{0, 0}, {0.3, 1, EEase::OutBack}, {1, 0.3}},
                                   .clock = EClock::Unscaled};
    auto& burstStar = effect.Child("BurstStar", {120, 120}).Add<ParticleSystem>(burst);
    auto& longLifeStar = effect.Child("LongLifeStar", {760, 560}).Add<ParticleSystem>(twinkle);
    return effect.Add<ExpParticlePlay>(burstStar, longLifeStar);
}

}  // namespace Main
