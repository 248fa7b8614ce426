/*
 * Turns a colour suit into its paint, word colour or sprite, and supplies the lights and bursts
 * for effects. The suit lookups go through ColorIndex, whose check stands in front of their
 * unchecked array access.
 */
#include "table/effects/EffectKit.h"

#include <stdexcept>

#include "engine/animation/Animation.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Image.h"
#include "rules/definition/Constants.h"
#include "table/StopMotion.h"

namespace Main::EffectKit {

std::size_t ColorIndex(ESuit suit) {
    if (!SuitExt::IsColor(suit)) throw std::out_of_range(fmt::format("suit: {} is no colour", suit));
    return static_cast<std::size_t>(suit);
}

Color Paint(ESuit suit) {
    // The order must follow the numeric values of the colours in ESuit.
    constexpr std::array Paints{Color::Hex(0xff5a52), Color::Hex(0xffcb38), Color::Hex(0x35d07c), Color::Hex(0x3c9cff)};
    return Paints[ColorIndex(suit)];
}

Color WordColor(ESuit suit) {
    return Constants::Colors::PlusAccumulateIconColors[ColorIndex(suit)];
}

Sprite Variant(std::string_view picture, ESuit suit) {
    return Sprite::Find(fmt::format("{}_{}", picture, SuitExt::ColorSuit[ColorIndex(suit)]));
}

Builder Light(Builder parent, std::string name, std::string_view picture, Vec2 size, Color color) {
    const auto light = parent.Child(std::move(name), size);
    light.Add<Image>(picture, color).additive = true;
    return light;
}

ParticleSettings Burst(int count, float reach, std::vector<Color> colors) {
    // Drag also scales the speed, because a particle slowed in proportion to its speed covers
    // about speed / Drag in all. A reach of 440 gives speeds of 990 to 2420, and so distances of
    // about 198 to 484.
    constexpr float Drag = 5;
    return {.sprites = {Sprite::Find("particle/star"), Sprite::Find("particle/sparkle")},
            .colors = std::move(colors),
            .burst = count,
            .duration = 0,
            .lifetime = {0.45, 0.8},
            .speed = MinMax(0.45, 1.1) * (reach * Drag),
            .size = {26, 62},
            .angle = {0, 360},
            .spin = {-240, 240},
            .drag = Drag,
            .sizeOverLife = {{0.4, 1}, {1, 0.2}}};
}

void SkipToEnd(Animation& effect) {
    effect.Stop();
    // Sampling at the full length gives the last pose wherever the effect had got to.
    effect.GetClip().Sample(effect.Owner(), effect.GetClip().Length());
    PutOutParticles(effect.Owner());
}

}  // namespace Main::EffectKit
