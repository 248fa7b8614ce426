/*
 * Builds the counter's tree of objects and the clip that animates it. The widget sits on the root,
 * while all that is seen lies below `Show`, which can be switched off without touching the widget.
 * Clip tracks find their objects by path below `Show`, so the names in `CounterClip` and in the
 * builder must agree. Parts that depend on the suit or the sum are left blank here for `Setup` to
 * fill.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "table/effects/EffectKit.h"
#include "table/middle/PlusAccumulate.h"

namespace Main::View {
namespace {

/// The plate springs up, is struck with the sound at 0.5 s, and floats away.
Clip CounterClip(PlusAccumulate& widget) {
    using enum EEase;
    Clip clip;
    // Keys read time, value and the ease towards that value, in that order. The last ones end at
    // 2.5 s, as long as `PlayAccumulateAnimation` waits.
    clip["Plate"]
        .Scale({{0, 0}, {0.3, 0.9, OutBack}, {0.48, 0.82, InSine}, {0.6, 1.25, OutQuad}, {0.95, 1, OutBack}})
        .Y({{0, -70}, {0.3, 0, OutCubic}, {2.15, 0}, {2.5, 50, InQuad}})
        .Alpha({{0, 0}, {0.12, 1}, {2.2, 1}, {2.5, 0}});
    // Swings between -8 and 14 within the plate, which it follows as its child.
    clip["Plate/Up"].Y({{0.5, -8},
                        {0.75, 14, OutSine},
                        {1.05, -8, InOutSine},
                        {1.35, 14, InOutSine},
                        {1.65, -8, InOutSine},
                        {1.95, 14, InOutSine}});
    clip["Glow"].Scale({{0.45, 0.4}, {0.7, 1, OutCubic}}).Alpha({{0.45, 0}, {0.6, 0.9}, {1.9, 0.5}, {2.4, 0}});
    clip["Wave"].Scale({{0.5, 0.4}, {1.1, 1, OutCubic}}).Alpha({{0.49, 0}, {0.52, 0.8}, {1.1, 0}});
    // Fires at the same 0.5 s after which the sound is played. The captured reference needs the
    // widget to outlive the clip.
    clip.Event(0.5, [&widget] { widget.PlayLightPS(); });
    clip.Event(0.5, [&widget] { widget.PlayArrowPS(); });
    return clip;
}

}  // namespace

PlusAccumulate& BuildPlusAccumulate(Builder counter) {
    auto& widget = counter.Add<PlusAccumulate>();
    // Starts switched off; `PlayAccumulateAnimation` switches it on before it plays the clip.
    const auto show = counter.Child("Show").Inactive();
    widget.glow = show.Child("Glow", {1000, 640}).Add<Image>("fx/glow");
    EffectKit::Light(show, "Wave", "fx/shockwave", {720, 480}, Color::White.WithAlpha(0.6F));

    // Has no sprite yet, since `Setup` gives it the arrow of the suit.
    widget.arrowPS = show.Child("Arrows", {520, 60})
                         .At(0, -40)
                         .Add<ParticleSystem>(ParticleSettings{.burst = 3,
                                                               .rate = 9,
                                                               .duration = 1.1,
                                                               .shape = EEmitterShape::Box,
                                                               .direction = 90,
                                                               .lifetime = {0.6, 0.85},
                                                               .speed = {200, 320},
                                                               .size = {52, 80},
                                                               .alphaOverLife = {{0, 0}, {0.2, 1}, {0.6, 1}, {1, 0}}});
    widget.lightPS = show.Child("Lights", {300, 140})
                         .Add<ParticleSystem>(
                             ParticleSettings{.sprites = {Sprite::Find("particle/sparkle"),
                                                          Sprite::Find("particle/star"), Sprite::Find("particle/dot")},
                                              .burst = 30,
                                              .duration = 0.1,
                                              .shape = EEmitterShape::Ring,
                                              .lifetime = {0.5, 1},
                                              .speed = {250, 620},
                                              .size = {34, 66},
                                              .spin = {-220, 220},
                                              .drag = 3});

    // Shadow, ground, arrow and number hang below the plate, so its keys move them as one.
    const auto plate = show.Child("Plate");
    plate.Child("Shadow", {400, 230}).At(0, -6).With<Image>("kit/shadow");
    widget.ground = plate.Child("Ground", {340, 156}).Add<Image>();
    widget.ground->borderScale = 1.4F;
    widget.up = plate.Child("Up", {96, 96}).At(-100, 0).Add<Image>();
    widget.value = plate.Child("Value", {190, 140}).At(38, 2).Add<RichText>("", 112);
    // Keeps a sum such as +12 on one line.
    widget.value->style.wrap = false;
    widget.anim = show.Add<Animation>(CounterClip(widget));
    return widget;
}

}  // namespace Main::View
