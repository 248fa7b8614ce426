/*
 * Builds the light and the confetti that other popups place in their own layouts. Cannons and Rain
 * start from one shared set of looks and add their own amount, direction and speed. Both the
 * confetti and the turning rays run on unscaled time, so a changed time scale doesn't slow them.
 */
#include "progress/popup/Celebration.h"

#include "engine/animation/Animation.h"
#include "table/effects/EffectKit.h"

namespace Main::Celebration {
namespace {

ParticleSettings Confetti() {
    ParticleSettings confetti{.sprites = {Sprite::Find("particle/confetti"), Sprite::Find("particle/streamer")},
                              .size = {30, 56},
                              .angle = {0, 360},
                              .spin = {-200, 200},
                              .tumble = {200, 600},
                              .alphaOverLife = {{0.8, 1}, {1, 0}},
                              .clock = EClock::Unscaled};
    for (const ESuit suit : SuitExt::ColorSuit) confetti.colors.push_back(EffectKit::Paint(suit));
    return confetti;
}

}  // namespace

Builder Halo(Builder parent, std::string name, float diameter) {
    constexpr float SecondsPerTurn = 24;
    const auto halo = parent.Child(std::move(name));
    EffectKit::Light(halo, "Glow", "fx/glow", Vec2(diameter * 0.8F), EffectKit::Gold.WithAlpha(0.6));
    EffectKit::Light(halo, "Rays", "fx/rays", Vec2(diameter), EffectKit::Gold.WithAlpha(0.7));
    Clip spin;
    // A whole turn ends in the pose it began with, so the loop has no visible jump.
    spin["Rays"].Turn({{0, 0}, {SecondsPerTurn, -360}});
    return halo.With<Animation>(spin.Loop().Unscaled(), EAutoPlay::OnEnable);
}

Builder Cannons(Builder parent, std::string name) {
    auto shot = Confetti();
    shot.burst = 70;
    shot.lifetime = {1.8, 3};
    shot.speed = {900, 4200};
    shot.gravity = 900;
    shot.drag = 2.4;

    // Both corners are children of this one system, so that a single play of the returned object
    // fires them together.
    const auto cannons = parent.Child(std::move(name)).Stretch().With<ParticleSystem>();
    shot.direction = MinMax{52, 86};
    cannons.Child("Left").Anchor({0, 0.2}).With<ParticleSystem>(shot);
    // The left range mirrored about 90: 180 - 86 = 94 and 180 - 52 = 128.
    shot.direction = MinMax{94, 128};
    cannons.Child("Right").Anchor({1, 0.2}).With<ParticleSystem>(shot);
    return cannons;
}

Builder Rain(Builder parent, std::string name) {
    auto rain = Confetti();
    rain.rate = 22;
    // Emission stops after 4 seconds, but a late piece may live 5.5 more, so the last can linger
    // until about 9.5.
    rain.duration = 4;
    rain.shape = EEmitterShape::Box;
    rain.direction = MinMax{250, 290};
    rain.lifetime = {3.5, 5.5};
    rain.speed = {220, 460};
    return parent.Child(std::move(name))
        .Anchors(Anchor::TopLeft, Anchor::TopRight)
        .At(0, 40)
        .With<ParticleSystem>(rain);
}

}  // namespace Main::Celebration
