/*
 * Builds both wheels and the clips that move them. The clips address parts by their path from the
 * wheel's root, so the names given to children in BuildWheel and BuildSegment must match the paths
 * in ShowClip and ChoiceClip. Each segment gets its own choice clip, and the opening clip is
 * shared by the whole wheel. The times are tied to those in CustomSuitAnims, which repaints and
 * hides the wheel by its own delays.
 */
#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "table/effects/EffectKit.h"
#include "table/wheel/AnimationPlayer.h"
#include "table/wheel/CustomSuitAnims.h"
#include "table/wheel/CustomSuitSelector.h"

namespace Main {
namespace {

using enum EEase;
using namespace EffectKit;

// Must outlast ShowClip, because Show switches the animation off after this time. The last segment
// starts at 0.08 + 3 × 0.07 = 0.29 s and is fully open at 0.57 s.
constexpr float ShowSeconds = 0.7F;
/// A little less than a choice takes, so that the wheel has left by the time that it is hidden.
constexpr float ChoiceSeconds = 2.05F;
constexpr float SegmentSize = 236;
/// Clockwise from the top left, in the order of the colours.
constexpr std::array<Vec2, 4> Corners{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};

struct WheelLook {
    /// The start of its pictures' keys.
    std::string pictures;
    float size;
    /// Of each shape from the middle, along both axes.
    float shapeDistance;
};

std::string SegmentPath(std::size_t index) {
    // The remainder lets ChoiceClip count on past the last segment: chosen 3 and step 2 give 5,
    // which is segment 1.
    return fmt::format("Body/Disc/Segment{}", index % Corners.size());
}

/// The wheel spins in and its segments open one after another. This also undoes whatever a choice has left behind.
Clip ShowClip() {
    Clip clip;
    clip["Body"].Scale({{0, 0}, {0.35, 1, OutBack}}).Turn({{0, 120}, {0.45, 0, OutCubic}});
    // A choice ends with the disc at scale 0 and turned by -90. Without these keys the next
    // opening would have no visible disc.
    clip["Body/Disc"].Scale({{0, 1}}).Turn({{0, 0}});
    clip["Body/Disc/Aura"].Tint({{0, PaleGold.WithAlpha(0.7F)}});
    for (std::size_t i = 0; i < Corners.size(); ++i) {
        const float start = 0.08F + 0.07F * static_cast<float>(i);
        clip[SegmentPath(i)].Scale({{start, 0}, {start + 0.28F, 1, OutBack}});
        clip[SegmentPath(i) + "/Face"].Scale({{0, 1}});
        clip[SegmentPath(i) + "/Face/Flash"].Alpha({{0, 0}});
    }
    clip["Wave"].Scale({{0, 0}});
    return clip;
}

/// The chosen segment leaps out, the others flash as its colour reaches them, and the wheel spins away.
Clip ChoiceClip(std::size_t chosen) {
    const Color paint = Paint(SuitExt::ColorSuit[chosen]);
    Clip clip;
    clip[SegmentPath(chosen) + "/Face"].Scale({{0, 1}, {0.2, 1.2, OutBack}, {1.35, 1.14}, {1.5, 1, OutQuad}});
    clip[SegmentPath(chosen) + "/Face/Flash"].Alpha({{0, 0.8}, {0.35, 0}});
    clip[SegmentPath(chosen) + "/Stars"].PlayParticles(0);
    for (std::size_t step = 1; step < Corners.size(); ++step) {
        // Gives peaks at 0.83, 1.14 and 1.45 s, just after ChooseSuit repaints at 0.8, 1.1 and 1.4
        // s, so that the flash covers the change of colour.
        const float time = 0.52F + 0.31F * static_cast<float>(step);
        const auto face = SegmentPath(chosen + step) + "/Face";
        // The second 0.92 holds the face back until just before its flash. Without it the face
        // would grow slowly from 0.2 s on.
        clip[face].Scale({{0, 1}, {0.2, 0.92, OutQuad}, {time - 0.05F, 0.92}, {time + 0.15F, 1, OutBack}});
        clip[face + "/Flash"].Alpha({{time - 0.07F, 0}, {time, 0.7}, {time + 0.22F, 0}});
    }
    clip["Body/Disc/Aura"].Tint({{0, PaleGold.WithAlpha(0.7F)}, {0.4, paint}});
    // Stays at scale 0 until 1.45 s, when the last segment has its new colour.
    clip["Wave"].Scale({{1.45, 0}, {1.95, 1, OutCubic}}).Tint({{1.55, paint}, {1.95, paint.WithAlpha(0)}});
    // Gone at 2 s, before the player stops the clip at 2.05 s.
    clip["Body/Disc"].Scale({{1.72, 1}, {2, 0, InBack}}).Turn({{1.72, 0}, {2, -90, InQuad}});
    return clip;
}

CustomSuitAnims::Segment BuildSegment(Builder wheel, const WheelLook& look, std::size_t index) {
    const ESuit suit = SuitExt::ColorSuit[index];
    const Vec2 corner = Corners[index];
    const auto segment = wheel.Find("Body/Disc").Child(fmt::format("Segment{}", index));

    // The face grows from the middle of the wheel. Its button reaches over the rim.
    const auto face = segment.Child("Face", Vec2(look.size / 2)).Pivot((Vec2(1) - corner) / 2.F);
    // One picture serves all four segments, turned a quarter further clockwise for each. For index
    // 1, with corner (1, 1), the pivot is (0, 0), the face's lower left at the middle of the
    // wheel. The picture's centre lies at (118, 118) from there, turned by -90.
    const auto quarter = [&](std::string name, Color color) {
        return face.Child(std::move(name))
            .Anchor(face->Pivot())
            .At(corner * SegmentSize / 2.F)
            .Turn(-90.F * static_cast<float>(index))
            .With<Image>(look.pictures + "_segment", color);
    };
    auto& fill = quarter("Fill", Paint(suit)).Get<Image>();
    auto& shape = face.Child("Shape")
                      .Anchor(face->Pivot())
                      .At(corner * look.shapeDistance)
                      .Add<Image>(Variant("wheel/shape", suit));
    // Not among the images returned below, so a repaint leaves it white.
    quarter("Flash", Color::White);
    segment.Child("Stars", {140, 140})
        .At(corner * look.shapeDistance)
        .With<ParticleSystem>(Burst(30, 380, {Paint(suit), Paint(suit), Color::White}));

    // The animation sits on the wheel and not on the segment, because its clip also moves the
    // other segments, the aura and the wave.
    auto& player = wheel.Add<AnimationPlayer>(wheel.Add<Animation>(ChoiceClip(index)), ChoiceSeconds);
    // One image and one colour, which keeps the two lists equally long, as CustomSuitAnims::Paint
    // needs.
    return {face.Add<Button>(), player, {fill}, {Paint(suit)}, shape};
}

CustomSuitAnims& BuildWheel(Builder selector, std::string name, const WheelLook& look) {
    const auto root = selector.Child(std::move(name)).Inactive();
    auto& wheel = root.Add<CustomSuitAnims>();

    root.Child("Wave", {1300, 1300}).With<Image>("fx/shockwave");
    const auto disc = root.Child("Body").Child("Disc");
    Clip turning;
    // The empty path is the aura itself. It makes a full turn in 24 s, independent of the clips
    // that turn the body and the disc.
    turning[""].Turn({{0, 0}, {24, -360}});
    disc.Child("Aura", {1150, 1150}).With<Image>("fx/rays").With<Animation>(turning.Loop(), EAutoPlay::OnEnable);
    disc.Child("Base", Vec2(look.size)).With<Image>(look.pictures + "_base");
    for (std::size_t i = 0; i < wheel.segments.size(); ++i) wheel.segments[i] = BuildSegment(root, look, i);
    disc.Child("Hub").With<Image>(look.pictures + "_hub");

    std::vector<Color> paints;
    for (const ESuit suit : SuitExt::ColorSuit) paints.push_back(Paint(suit));
    auto confetti = Burst(44, 300, paints);
    confetti.shape = EEmitterShape::Ring;
    confetti.delay = 0.12F;
    wheel.ps = root.Child("Confetti", Vec2(look.size * 0.8F)).Add<ParticleSystem>(confetti);
    wheel.totalAnn = root.Add<Animation>(ShowClip());
    wheel.showTime = ShowSeconds;

    const auto banner = root.Child("Banner", {420, 128}).At(0, 260);
    wheel.changeSuitTF = *banner;
    // The banner and its words start clear, the state to which RaiseBanner returns them, so
    // nothing shows before a choice.
    wheel.changeSuitBG = banner.Add<Image>(Color::Clear);
    wheel.changeSuitWords = banner.Child("Words").Stretch({44, 16}).Add<RichText>("", 72, Color::Clear);
    wheel.changeSuitWords->style.wrap = false;
    return wheel;
}

}  // namespace

CustomSuitSelector& BuildCustomSuitSelector(Builder selector) {
    // Both wheels share the builder and the clips, and differ in their pictures, size and shape
    // distance. A change to a clip's timing reaches both.
    auto& common = BuildWheel(selector, "Common", {"wheel/round", 540, 108});
    auto& plus4 = BuildWheel(selector, "Plus4", {"wheel/square", 524, 126});
    return selector.Add<CustomSuitSelector>(common, plus4);
}

}  // namespace Main
