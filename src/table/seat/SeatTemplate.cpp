/*
 * Builds the widgets of one seat onto objects that are already placed, and returns references to
 * them as a Seat. BuildSeat calls the helpers in an order that matters, since the order in which
 * children are made decides what covers what. Much of it starts out of sight, by zero alpha, zero
 * scale or being inactive, and waits for the widgets' users to bring it up.
 */
#include "app/form/Kit.h"
#include "app/form/widget/AutoRotate.h"
#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "table/TableLayout.h"
#include "table/card/PileComponent.h"
#include "table/effects/ParticleHolders.h"
#include "table/seat/Seat.h"

namespace Main {
namespace {

using Kit::Palette::Gold;

constexpr Color Ember = Color::Hex(0xff6a5c);

/// The marker lies behind the head and the bubble over it, so the marker is made first and handed in.
HeadEffect& BuildHeadEffect(Builder root, Builder marker, EUnit unit) {
    auto& effect = root.Add<HeadEffect>();
    effect.unit = unit;
    effect.curPlaying = *marker;
    effect.speakOffset = {0, 62};

    const auto speak = root.Child("Speak").At(0, 84);
    // Bubble and words are siblings, each at scale 0, so that they can grow separately and the
    // words are not scaled along with the bubble.
    const auto bubble = speak.Child("Bubble", {176, 112}).Scale(0).With<Image>("kit/bubble");
    bubble.Child("Tail").At(-10, -60).With<Image>("kit/bubble_tail");
    const auto words = speak.Child("Words", {140, 80}).At(0, 3).Scale(0);
    effect.speakRoot = *speak;
    effect.speakImg = *bubble;
    effect.wordsRT = *words;
    effect.wordsRTX = words.Add<RichText>("", 56, Kit::Palette::Red);
    return effect;
}

Builder BuildTurnMarker(Builder plate) {
    Clip appear;
    appear[""].Scale({{0, 0.7}, {0.3, 1, EEase::OutBack}});
    // OnEnable ties the pop to activation: whoever shows the marker only has to set it active, and
    // it grows from 0.7 to full size in 0.3 s, with a slight overshoot.
    const auto marker = plate.Child("Playing").With<Animation>(appear, EAutoPlay::OnEnable).Inactive();
    // The turning sits on a child, apart from the scaling of the marker itself.
    marker.Child("Glow", {208, 208}).With<Image>("table/turn_glow").With<AutoRotate>(-60);
    return marker;
}

void BuildHead(Builder plate, Unit& widget, EUnit unit) {
    const auto head = Kit::Head(plate, "Head", HeadSize.x, unit == UnitExt::Human);
    widget.avatarBg = head.Get<Image>();
    widget.avatar = head.Find("Avatar").Get<Image>();
    widget.avatar->SetAlpha(0);
    widget.currentHint = *head.Child("CurrentHint", HeadSize).With<Image>("kit/ring", Gold).Inactive();
    // Kept as an image and not as an object, unlike the hint above, because its fill is set as
    // well as its visibility.
    widget.countDownImage = head.Child("CountDown", HeadSize).Inactive().Add<Image>("kit/ring", Ember);
    widget.countDownImage->fillMethod = EFillMethod::Clockwise;
}

ScoreBadge& BuildScoreBadge(Builder plate, EUnit unit) {
    const auto badge = plate.Child("CurrentUnitScore", {104, 52}).At(0, -78).With<Image>("kit/badge");
    auto& text = badge.Child("Text (RTX)", {80, 46}).At(0, 1).Add<RichText>("0", 34);
    text.style.wrap = false;
    // The human's points show from the start. A computer seat's badge is switched on by
    // ScoreReveal, when its hand is about to be counted.
    badge->SetActive(unit == UnitExt::Human);
    return badge.Add<ScoreBadge>(unit, text);
}

/// Measured for a card at full size, which it surrounds.
OneGlow& BuildOneGlow(Builder root, EUnit unit) {
    using TableLayout::CardSize;
    // Around the small cards of a computer seat the light reaches further, to be seen as well.
    const float reach = unit == UnitExt::Human ? 1 : 1.5F;

    Clip breathe;
    // Ends at the scale at which it began, so the loop of 1.2 s runs on without a jump.
    breathe[""].Scale({{0, 1}, {0.6, 1.07, EEase::InOutSine}, {1.2, 1, EEase::InOutSine}});
    // With a reach of 1.5 the rays measure 1020 instead of 680. The frame below is not widened, as
    // it has to fit the card.
    root.Child("Rays", Vec2(680) * reach).With<Image>("fx/rays", Gold).With<AutoRotate>(-25);
    root.Child("Frame").With<Image>("table/last_card").With<Animation>(breathe.Loop(), EAutoPlay::OnEnable);

    const auto lines = root.Child("Lines");
    auto& particles = lines.Add<ParticleSystemContainer>();
    // Adds one emitter with what they all share. The settings come by value, so they can be
    // changed here; for a computer seat a speed of 140 to 260 becomes 210 to 390.
    const auto emit = [&](std::string name, ParticleSettings settings) {
        settings.colors = {Gold, Color::White, Ember};
        settings.loop = true;
        settings.shape = EEmitterShape::Frame;
        settings.speed = settings.speed * reach;
        settings.size = settings.size * reach;
        // Particles fade in over the first 15% of their life and out over the last 40%, so none
        // pops in or out.
        settings.alphaOverLife = {{0, 0}, {0.15, 1}, {0.6, 1}, {1, 0}};
        // Being in this list is what lets OneGlow play, fade and stop the emitter.
        particles.particleSystems.emplace_back(lines.Child(std::move(name), CardSize).Add<ParticleSystem>(settings));
    };
    // At 26 a second and about 0.55 s of life, some 14 sparks are in the air at a time.
    emit("Sparks", {.sprites = {Sprite::Find("particle/spark")},
                    .burst = 6,
                    .rate = 26,
                    .lifetime = {0.4, 0.7},
                    .speed = {140, 260},
                    .size = {50, 84},
                    .alignToVelocity = true});
    emit("Stars", {.sprites = {Sprite::Find("particle/sparkle")},
                   .rate = 7,
                   .lifetime = {0.8, 1.2},
                   .speed = {50, 110},
                   .size = {26, 48},
                   .spin = {-120, 120}});
    // The group starts at alpha 0, so the light stays unseen until OneGlow fades it in.
    return root.Add<OneGlow>(unit, root.Add<CanvasGroup>(0), particles);
}

}  // namespace

Seat BuildSeat(Builder seat, EUnit unit) {
    auto& widget = seat.Add<Unit>();
    const auto plate = seat.Find("TableCard").Size(HeadSize);
    widget.cg = plate.Add<CanvasGroup>(0);
    // Made before the head, so that the head covers its middle and the glow shows around it.
    const auto marker = BuildTurnMarker(plate);
    BuildHead(plate, widget, unit);
    // Braced initializers run from top to bottom, so the plate gets the head effect first and the
    // score badge after it. Reordering the fields of Seat would change that order too.
    return {
        .widget = widget,
        .handPile = *seat.Find("HandPile").With<PileComponent>(EPileType::HandPile),
        .head = *plate,
        .headEffect = BuildHeadEffect(plate.Child("HeadEffect"), marker, unit),
        .score = BuildScoreBadge(plate, unit),
        .oneGlow = BuildOneGlow(seat.Find("OneEffect"), unit),
    };
}

}  // namespace Main
