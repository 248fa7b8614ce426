/*
 * Builds the objects and clips that CardEffects plays: five banners, the marks of the four seats,
 * the fist and its explosion. BannerBuilder makes the common strip, rays and caption, each Build
 * function adds a sign with its own motion, and Finish hands the result over. Children made later
 * lie over earlier ones, so the order of the calls decides what covers what. Clips find their
 * objects by name, so a name given to Child must match the key of its track. Clip lengths and the
 * waits in CardEffects depend on each other and have to be changed together.
 */
#include <fmt/format.h>

#include "app/form/Kit.h"
#include "engine/animation/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "table/effects/CardEffects.h"
#include "table/effects/EffectKit.h"

namespace Main {
namespace {

using enum EEase;
using namespace EffectKit;

constexpr Color Flame = Color::Hex(0xff7a2a);
constexpr Vec2 BannerCentre{0, 105};
/// Wider than the widest screen.
constexpr Vec2 StripSize{2400, 400};
// Lifts the sign above the middle of the strip, to leave room for the caption below.
constexpr float SignHeight = 42;

/// A banner while it is being built. They all have the same strip of light, and differ in what their sign does on it.
class BannerBuilder {
public:
    // `seconds` is the length of the whole clip. The group starts at alpha 0, so the banner stays
    // unseen until its clip is played.
    BannerBuilder(Builder effects, std::string name, std::string caption, float seconds)
        : root(effects.Child(std::move(name)).At(BannerCentre).With<CanvasGroup>(0.F)) {
        // The fade-out takes the last 0.16 seconds: from 0.84 in a banner of one second, from 0.99
        // in the flip banner.
        const float leave = seconds - 0.16F;
        // Ends at alpha 0, so skipping a clip to its end, as ResetForNewGame does, leaves the
        // banner invisible.
        clip[""].Alpha({{0, 0}, {0.08, 1}, {leave, 1}, {seconds, 0}});

        const auto strip = root.Child("Strip");
        // Not tinted: the shade stays dark under every suit, and the light stands out against it.
        strip.Child("Shade", StripSize).With<Image>(Night.WithAlpha(0.86F));
        Tinted(Light(strip, "Band", "fx/glow", {StripSize.x, StripSize.y * 1.5F}));
        // One bright edge and one flare along the top and the bottom of the strip, 200 units from
        // its middle.
        for (const float side : {-1.F, 1.F}) {
            Tinted(strip.Child("Edge", {StripSize.x, 8}).At(0, side * StripSize.y / 2).With<Image>());
            Tinted(Light(strip, "Flare", "fx/streak", {1500, 90}).At(0, side * StripSize.y / 2));
        }
        // The strip opens from a line to its full height with a small overshoot, and closes to a
        // line again while the banner fades.
        clip["Strip"].ScaleXY({{0, {1, 0}}, {0.18, {1, 1}, OutBack}, {leave, {1, 1}}, {seconds, {1, 0}, InQuad}});

        // Dimmed by a group and not by the alpha of its colour, because Dress replaces that colour
        // with the suit's.
        Tinted(Light(root, "Rays", "fx/rays", {900, 900}).At(0, SignHeight).With<CanvasGroup>(0.6F));
        clip["Rays"].Scale({{0.08, 0}, {0.35, 1, OutCubic}}).Turn({{0, 0}, {seconds, -50}});

        Kit::Label(root, "Caption", {760, 90}, 68).Text(std::move(caption)).OneLine().Outlined(Night).At(0, -145);
        clip["Caption"].Scale({{0.14, 0}, {0.34, 1, OutBack}});
    }

    /// Makes the object's graphic take the card's colour.
    void Tinted(Builder light) { banner.lights.emplace_back(light.Get<Graphic>()); }

    // Red is a mere start value, which Dress replaces before the banner is shown. A banner
    // remembers one picture name, so all icons added to it must use the same picture, as the two
    // flip arrows do.
    Builder Icon(Builder parent, std::string name, std::string picture) {
        const auto icon = parent.Child(std::move(name));
        banner.icons.emplace_back(icon.Add<Image>(Variant(picture, ESuit::Red)));
        // Moved from last, after the sprite has been looked up by it.
        banner.picture = std::move(picture);
        return icon;
    }

    /// A ring of light and a burst of stars, for the moment at which the sign lands.
    void Land(float time) {
        // Call Land before adding the sign, so that the ring and the stars lie behind it.
        Light(root, "Wave", "fx/shockwave", {900, 900}).At(0, SignHeight);
        clip["Wave"].Scale({{time, 0}, {time + 0.45F, 1, OutCubic}}).Alpha({{time, 1}, {time + 0.45F, 0}});
        // The stars take the card's colour, while the glints under them keep their own.
        Tinted(root.Child("Stars", {200, 160}).At(0, SignHeight).With<ParticleSystem>(Burst(26, 440)));
        root.Find("Stars").Child("Glints").With<ParticleSystem>(Burst(14, 400));
        clip["Stars"].PlayParticles(time);
    }

    // Has to be the last call: it lifts the caption over whatever was added before, and passes on
    // the clip with its tracks complete.
    CardEffects::Banner Finish() {
        root.Find("Caption")->SetAsLastSibling();
        banner.clip = root.Add<Animation>(clip);
        return banner;
    }

    // Open to the Build functions, which hang their own objects and tracks on them.
    Builder root;
    Clip clip;

private:
    CardEffects::Banner banner;
};

/// The sign races in from the left, brakes, and races on.
CardEffects::Banner BuildPass(Builder effects) {
    BannerBuilder banner(effects, "Pass", "PassTitle", 1);
    // 60 units lower than the strip, which keeps the source of the wind inside its edges.
    const auto wind = banner.root.Child("Wind", {1500, StripSize.y - 60}).At(-400, 0);
    banner.Tinted(wind.With<ParticleSystem>(
        ParticleSettings{.sprites = {Sprite::Find("particle/chevron"), Sprite::Find("particle/spark")},
                         .additive = true,
                         .burst = 14,
                         .rate = 70,
                         .duration = 0.75,
                         .shape = EEmitterShape::Box,
                         .direction = 0.F,
                         .lifetime = 0.35,
                         .speed = {1400, 2400},
                         .size = {40, 90},
                         .alignToVelocity = true}));
    banner.clip["Wind"].PlayParticles(0.05);
    banner.Land(0.2);
    banner.Icon(banner.root, "Sign", "fx/skip").At(0, SignHeight);
    // Comes in from -800, stops at the middle at 0.24, drifts to 24 until 0.76 and is gone by 1.
    // It is stretched wide while it is fast and squeezed tall as it brakes.
    banner.clip["Sign"]
        .X({{0, -800}, {0.24, 0, OutCubic}, {0.76, 24}, {1, 900, InCubic}})
        .ScaleXY(
            {{0, {1.9, 0.8}}, {0.22, {1, 1.25}}, {0.36, {1.15, 1.15}, OutBack}, {0.8, {1.15, 1.15}}, {1, {2, 0.7}}});
    return banner.Finish();
}

/// Drops the object "Sign" onto the strip like a stamp.
void Stamp(BannerBuilder& banner) {
    // The sign falls from 3.4 times its size and touches down at 0.2, the time that callers also
    // pass to Land. The key times are absolute and fit a banner of one second.
    banner.clip["Sign"]
        .Scale({{0, 3.4}, {0.2, 1, InQuad}, {0.36, 1.25, OutBack}, {0.84, 1.32}, {1, 1.9, InQuad}})
        .Turn({{0, 20}, {0.2, -6}, {0.4, 3, OutSine}, {0.6, 0, InOutSine}});
    // The strip gives way just after the blow: down by 16, back up by 9, then at rest.
    banner.clip["Strip"].Y({{0.2, 0}, {0.24, -16}, {0.3, 9}, {0.37, 0}});
}

/// Two cards fan out behind the stamped sign.
CardEffects::Banner BuildPlus2(Builder effects) {
    BannerBuilder banner(effects, "Plus2", "Plus2Title", 1);
    banner.Land(0.2);
    // The side mirrors both motions: the left card goes to -290 and turns by 16 degrees, the right
    // one to 290 and by -16.
    for (const auto& [name, side] : {std::pair("LeftCard", -1.F), std::pair("RightCard", 1.F)}) {
        // A plain image and not an Icon, so Dress does not replace the card back with a picture of
        // the sign.
        banner.root.Child(name).At(0, SignHeight).With<Image>("card/back");
        banner.clip[name]
            .Scale({{0.18, 0}, {0.3, 0.62}})
            .X({{0.2, 0}, {0.45, side * 290, OutBack}})
            .Turn({{0.2, 0}, {0.45, side * -16, OutBack}});
    }
    banner.Icon(banner.root, "Sign", "fx/plus2").At(0, SignHeight);
    Stamp(banner);
    return banner.Finish();
}

/// Two arrows chase each other, turn over, and run the other way round.
CardEffects::Banner BuildFlip(Builder effects) {
    // PlayFlip waits for a fixed time that must not be shorter than this.
    constexpr float Seconds = 1.15F;
    BannerBuilder banner(effects, "Flip", "FlipTitle", Seconds);
    // The burst comes just after the sign has narrowed to nothing at 0.53, and so covers the
    // moment at which it turns over.
    banner.Land(0.55);
    // Two nested objects keep the motions apart: the outer one is scaled to turn the sign over,
    // and the inner one spins the arrows.
    const auto sign = banner.root.Child("Sign").At(0, SignHeight);
    const auto arrows = sign.Child("Arrows");
    banner.Tinted(arrows.Child("Swirl", {420, 420})
                      .With<ParticleSystem>(ParticleSettings{.sprites = {Sprite::Find("particle/sparkle")},
                                                             .additive = true,
                                                             .rate = 70,
                                                             .duration = 0.85,
                                                             .shape = EEmitterShape::Ring,
                                                             .lifetime = 0.4,
                                                             .speed = {40, 220},
                                                             .size = {30, 64},
                                                             .orbit = -120}));
    banner.Icon(arrows, "Upper", "fx/flip").At(0, 70);
    // The same picture turned by half a circle, so the two arrows follow each other round the
    // centre.
    banner.Icon(arrows, "Lower", "fx/flip").At(0, -70).Turn(180);
    // The width runs from 0.9 through 0 to -0.95. The negative width shows the sign mirrored, as
    // if seen from behind.
    banner.clip["Sign"].ScaleXY({{0, {0, 0}},
                                 {0.22, {0.9, 0.9}, OutBack},
                                 {0.42, {0.9, 0.9}},
                                 {0.53, {0, 1.1}, InSine},
                                 {0.68, {-0.95, 0.95}, OutBack},
                                 {1, {-0.95, 0.95}},
                                 {Seconds, {-1.4, 1.4}, InQuad}});
    // The angle falls in both parts, from 180 to 0 and then to -360. In the second part the sign
    // is mirrored, so the same direction of turn is seen as the opposite one.
    banner.clip["Sign/Arrows"].Turn({{0, 180}, {0.45, 0, OutCubic}, {0.58, 0}, {Seconds, -360, InOutSine}});
    banner.clip["Sign/Arrows/Swirl"].PlayParticles(0.1);
    return banner.Finish();
}

/// A wild card has no colour, so its banner is violet.
CardEffects::Banner BuildWild(Builder effects, std::string name, std::string caption, std::string_view picture) {
    BannerBuilder builder(effects, std::move(name), std::move(caption), 1);
    builder.Land(0.2);
    // Not added as an Icon, so the banner's list of icons stays empty and the sign keeps this
    // picture.
    builder.root.Child("Sign", {280, 230}).At(0, SignHeight).With<Image>(picture, EImageFit::Contain);
    Stamp(builder);
    auto banner = builder.Finish();
    // Painted once here, since PlayCustomSuit and PlayPlus4 start their clips without dressing
    // them.
    for (const auto& light : banner.lights) light->SetColor(Color::Hex(0x9a7bff));
    return banner;
}

// Makes the marks switched off. Their sprites are still missing, and IconSet supplies them before
// the first showing.
CardEffects::SeatMarks BuildSeatMarks(Builder effects, EUnit unit, SceneObject& head) {
    // From each head towards the middle of the table.
    constexpr std::array<Vec2, UnitExt::Count> Inwards{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    const Vec2 inwards = Inwards[static_cast<std::size_t>(unit)];
    const auto root = effects.Child(fmt::format("Marks{}", UnitExt::Index(unit)));

    // Switched off until Mark needs it. Ripple and stars play on enable, so they begin anew at
    // each showing.
    const auto icon = root.Child("HeadIcon", {164, 164}).Inactive();
    Light(icon, "Wave", "fx/shockwave", {380, 380});
    auto stars = Burst(12, 150, {Color::White, PaleGold});
    stars.playOnEnable = true;
    icon.Child("Stars", {150, 150}).With<ParticleSystem>(stars);
    Clip ripple;
    ripple["Wave"].Scale({{0, 0.42}, {0.6, 1, OutCubic}}).Alpha({{0, 0.9}, {0.6, 0}});
    icon.With<Animation>(ripple.Loop(), EAutoPlay::OnEnable);

    const auto arrow = root.Child("PointAt", {88, 88}).Inactive();
    if (unit == EUnit::_3) arrow.Scale({-1, 1, 1});
    Clip nudge;
    // Swings between 160 and 128 units from the head and ends where it began, so the loop has no
    // jump. For the second seat that is (160, 0), (128, 0) and back.
    nudge[""].Position({{0, inwards * 160.F}, {0.22, inwards * 128.F, InQuad}, {0.5, inwards * 160.F, OutQuad}});
    arrow.With<Animation>(nudge.Loop(), EAutoPlay::OnEnable);

    // The human's head is close to the screen's edge, which limits the figure's width.
    auto& figure = root.Child("Plus", {170, 130}).At(inwards * 285.F).Inactive().Add<RichText>("", 120);
    figure.style.wrap = false;
    // The outline's colour is left out here because it depends on the suit, and IconSet sets it.
    figure.effects = {.outlineWidth = 0.1F, .shadowColor = Night.WithAlpha(0.5F)};

    // The order must follow the fields of SeatMarks, since arrow and icon are of the same type and
    // a swap would still compile.
    return {head, *root, arrow.Add<Image>(), icon.Add<Image>(), figure};
}

// Starts at scale 0 and is first seen when MoveFist scales it. The picture is added last, so it
// covers the glow and the root of the flames.
SceneObject& BuildFist(Builder effects) {
    const auto fist = effects.Child("Punch").Scale(0);
    Kit::Picture(fist, "Glow", "fx/glow", {720, 720}, Flame);
    // The puffs leave downwards, around 270 degrees, which is behind a fist that points up. They
    // are emitted by distance, so a fist at rest makes none, and they live in world space, so they
    // stay behind as a trail.
    fist.Child("Flames", {130, 60})
        .At(0, -90)
        .With<ParticleSystem>(ParticleSettings{.sprites = {Sprite::Find("particle/puff")},
                                               .colors = {Gold, Flame},

                                               .ratePerDistance = 0.16F,
                                               .loop = true,
                                               .playOnEnable = true,
                                               .direction = MinMax(250, 290),
                                               .lifetime = {0.25, 0.45},
                                               .speed = {80, 260},
                                               .size = {70, 130},
                                               .angle = {0, 360},
                                               .sizeOverLife = {{0, 1}, {1, 0.2}},
                                               .worldSpace = true});
    fist.Child("Fist").With<Image>("fx/fist");
    return *fist;
}

// Wave and star start at scale 0, so nothing shows before the hit. The clip runs for 0.6 seconds
// from a hit at 1.8, and thus goes on for 0.4 after PlayPunch has completed.
Animation& BuildImpact(Builder effects) {
    const auto impact = effects.Child("Explode");
    Light(impact, "Wave", "fx/shockwave", {760, 760}, PaleGold).Scale(0);
    impact.Child("Star").With<Image>("fx/impact").Scale(0);
    impact.Child("Sparks").With<ParticleSystem>(Burst(28, 340, {Gold, PaleGold, Paint(ESuit::Red)}));

    Clip clip;
    clip["Wave"].Scale({{0, 0}, {0.45, 1, OutCubic}}).Alpha({{0.1, 1}, {0.45, 0}});
    clip["Star"]
        .Scale({{0, 0}, {0.1, 1.2, OutQuad}, {0.2, 0.95}, {0.4, 1.05}, {0.6, 0, InBack}})
        .Turn({{0, -20}, {0.12, 8}, {0.2, -5}, {0.3, 3}, {0.6, 0}});
    clip["Sparks"].PlayParticles(0);
    return impact.Add<Animation>(clip);
}

}  // namespace

// Banners come first, then the marks, the fist and the explosion, so the later ones lie on top.
// The discard pile and the heads are only referred to, and their places are read when an effect is
// played.
CardEffects& BuildCardEffects(Builder effects, SceneObject& discard,
                              const std::array<SceneObject*, UnitExt::Count>& heads) {
    auto& widget = effects.Add<CardEffects>();
    widget.pass = BuildPass(effects);
    widget.plus2 = BuildPlus2(effects);
    widget.flip = BuildFlip(effects);
    widget.customSuit = BuildWild(effects, "CustomSuit", "CustomSuitTitle", "wheel/round_hub");
    widget.plus4 = BuildWild(effects, "Plus4", "Plus4Title", "fx/plus4");
    // `heads` must be in the order of UnitExt::All, because CardEffects finds a seat by using the
    // unit's value as the index.
    for (std::size_t i = 0; i < heads.size(); ++i)
        widget.seats[i] = BuildSeatMarks(effects, UnitExt::All[i], *heads[i]);

    widget.discardRT = discard;
    widget.punch = BuildFist(effects);
    widget.explodeAnim = BuildImpact(effects);
    // The fist faces the way that it moves, so its wobble must be slow. The flight's progress eases out: with a short
    // strike, the fist hangs for a moment and then hits at full size.
    widget.punchSettings = {.aRatio = 0,
                            .bRatio = 0.01F,
                            .A = 2,
                            .Step2TargetF = 0.4F,
                            .step1Weight = 55,
                            .step2Weight = 41,
                            .step3Weight = 4,
                            .punchAnimTime = 2};
    return widget;
}

}  // namespace Main
