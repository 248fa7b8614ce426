/*
 * Defines the firework template: a rocket that rises from the origin and four blast layers that
 * wait at the top of its path. The rise time and height tie the two together, serving as the
 * rocket's lifetime and speed and as the layers' delay and position. All systems run on unscaled
 * time, so they keep in step with each other.
 */
#include "table/effects/EffectKit.h"
#include "table/effects/Fireworks.h"

namespace Main {
namespace {

constexpr float RiseSeconds = 0.55F;
constexpr float RiseHeight = 560;

ParticleSettings Sparks(std::string_view picture, std::vector<Color> colors, int count, MinMax speed, MinMax size) {
    // The delay holds the sparks back until the rocket has burnt out. The last of them can live
    // until 0.55 + 1.2 = 1.75 seconds after the launch.
    return {.sprites = {Sprite::Find(picture)},
            .colors = std::move(colors),
            .burst = count,
            .delay = RiseSeconds,
            .duration = 0,
            .lifetime = {0.8, 1.2},
            .speed = speed,
            .size = size,
            .alignToVelocity = true,
            .gravity = 160,
            .drag = 3,
            .clock = EClock::Unscaled};
}

void BuildFireworks(Builder firework) {
    using namespace EffectKit;
    // About 1018, so the fastest sparks cover the 560 units just as their lifetime ends. The
    // slowest, at 0.65 of that, get to 364.
    constexpr float RocketSpeed = RiseHeight / RiseSeconds;
    // Sparks of every speed up to the rocket's own make its tail.
    const auto spindle = firework.Child("Spindle");
    auto& rocket = spindle.Add<ParticleSystem>(ParticleSettings{.sprites = {Sprite::Find("particle/dot")},
                                                                .colors = {Gold, PaleGold},
                                                                .burst = 40,
                                                                .duration = 0,
                                                                .direction = MinMax(89.5, 90.5),
                                                                .lifetime = RiseSeconds,
                                                                .speed = {RocketSpeed * 0.65F, RocketSpeed},
                                                                .size = {20, 40},
                                                                .clock = EClock::Unscaled});
    const auto layer = [&](std::string name, ParticleSettings settings) {
        // Each layer is a child of the spindle, which makes it part of the rocket's play and stop.
        return &spindle.Child(std::move(name)).At(0, RiseHeight).Add<ParticleSystem>(std::move(settings));
    };
    // One still particle, which fades out within 0.35 seconds.
    auto flash = Sparks("fx/glow", {PaleGold}, 1, 0, 420);
    flash.lifetime = 0.35;
    flash.alphaOverLife = {{0, 1}, {1, 0}};
    const std::array layers{
        layer("Center", flash),
        layer("Circle", Sparks("particle/spark", {Gold}, 56, {660, 700}, 64)),
        layer("Blast1", Sparks("particle/sparkle", {Paint(ESuit::Red), PaleGold}, 40, {200, 620}, {24, 44})),
        layer("Blast2", Sparks("particle/star", {Paint(ESuit::Blue), Paint(ESuit::Green)}, 28, {120, 480}, {16, 28})),
    };
    // Comes last, since the constructor records the size and speed of the finished layers.
    firework.Add<Fireworks>(rocket, layers);
}

}  // namespace

const Template FireworksTemplate{"Fireworks", BuildFireworks};

}  // namespace Main
