/*
 * Builds the trail's template and the canvas whose manager makes copies of it. Three tails emit as
 * the trail moves, while the finish stars wait for PlayOrderTrail to play them on landing. Hiding
 * and showing the trail's object also governs the tails, which start whenever they are enabled.
 */
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "table/TableLayout.h"
#include "table/effects/EffectKit.h"
#include "table/effects/PlayOrderTrail.h"

namespace Main {
namespace {

using namespace EffectKit;

/// Between the table form and the top form.
constexpr int SortingOrder = 15;

/// Particles that are left along the way, so that there are none once the trail stands still.
ParticleSettings Tail(std::string_view picture, std::vector<Color> colors, float spacing, float lifetime, MinMax size) {
    // The rate is the inverse of the spacing: 10 units apart means 0.1 particles per unit, or 30
    // over a path of 300. World space leaves them where they were dropped instead of carrying them
    // along with the trail.
    return {.sprites = {Sprite::Find(picture)},
            .colors = std::move(colors),
            .ratePerDistance = 1 / spacing,
            .loop = true,
            .playOnEnable = true,
            .lifetime = lifetime,
            .size = size,
            .sizeOverLife = {{0, 1}, {1, 0.15}},
            .alphaOverLife = {{0, 1}, {1, 0}},
            .worldSpace = true};
}

void BuildPlayOrderTrail(Builder trail) {
    trail.Scale(TableLayout::Scale());
    trail.Child("Glow").With<ParticleSystem>(Tail("fx/glow", {Color::Hex(0xffa52e, 0.6F)}, 10, 0.36, 170));
    trail.Child("Core").With<ParticleSystem>(Tail("particle/dot", {Color::White}, 4, 0.28, 84));
    auto sparkles = Tail("particle/sparkle", {Gold, Color::White}, 30, 0.48, {28, 60});
    sparkles.speed = {30, 170};
    sparkles.spin = {-200, 200};
    trail.Child("Sparkles", {40, 40}).With<ParticleSystem>(sparkles);

    // The trail is hidden half a second after it lands.
    auto stars = Burst(16, 110, {Gold, PaleGold, Color::White});
    stars.shape = EEmitterShape::Ring;
    // Replaces Burst's 0.45 to 0.8 seconds, which could outlast the half second before hiding. The
    // wave's 0.42 seconds keep within it too.
    stars.lifetime = {0.32, 0.48};
    const auto finish = trail.Child("Finish", {140, 140});
    finish.Child("Wave").With<ParticleSystem>(ParticleSettings{.sprites = {Sprite::Find("fx/shockwave")},
                                                               .colors = {Gold},
                                                               .burst = 1,
                                                               .lifetime = 0.42,
                                                               .size = 380,
                                                               .sizeOverLife = {{0, 0.4}, {1, 1, EEase::OutCubic}},
                                                               .alphaOverLife = {{0.2, 1}, {1, 0}}});
    trail.Add<PlayOrderTrail>(finish.Add<ParticleSystem>(stars));
}

// The manager finds the template by this name, so both places must change together.
const Template PlayOrderTrailTemplate{"PlayOrderTrail", BuildPlayOrderTrail};

}  // namespace

PlayOrderTrailManager& BuildPlayOrderTrails(Builder trails) {
    return trails.With<Canvas>(SortingOrder).With<CanvasScaler>().Add<PlayOrderTrailManager>();
}

}  // namespace Main
