/*
 * Plays the effects of function cards on objects that the template has built. A Play method that
 * shows a coloured banner or marks first dresses them in the suit, then starts a clip or a tween
 * sequence and waits for it. The seat marks are shared between effects, so HideAllIcon at the end
 * of one also takes away marks that another is still showing. The fist goes its own way: FlightTo
 * works out a path from the discard pile to a head, and MoveFist puts the fist on it at every
 * step. ResetForNewGame cuts all of this short.
 */
#include "table/effects/CardEffects.h"

#include "app/form/Kit.h"
#include "app/service/ISoundSystem.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Delay.h"
#include "engine/core/Format.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Text.h"
#include "table/effects/EffectKit.h"

namespace Main {
namespace {

// As long as the pass and plus-two clips, which the template builds with a length of one second.
constexpr auto BannerTime = 1000ms;
// Slightly more than the 1.15 seconds of the flip clip, so the banner has faded out before the
// wait ends.
constexpr auto FlipBannerTime = 1166ms;
constexpr float IconLeaveSeconds = 0.3F;
/// The share of the fist's flight after which it hits.
constexpr float ImpactShare = 0.9F;

/// By seat. The template mirrors the arrow of the right seat.
constexpr std::array<std::string_view, UnitExt::Count> ArrowPictures{"fx/point_down", "fx/point_left", "fx/point_up",
                                                                     "fx/point_left"};

/// Yellow and green figures are too light for a white rim, red and blue ones too dark for a dark rim.
Color RimColor(ESuit suit) {
    return suit == ESuit::Orange || suit == ESuit::Green ? Kit::Palette::Ink : Color::White;
}

// Lights are tinted, while icons get another sprite, found from the banner's picture name and the
// suit.
void Dress(const CardEffects::Banner& banner, ESuit suit) {
    for (const auto& light : banner.lights) light->SetColor(EffectKit::Paint(suit));
    for (const auto& icon : banner.icons) icon->SetSprite(EffectKit::Variant(banner.picture, suit));
}

/// Shows the seat's arrow, and returns the tween in which its head icon grows.
Tween Mark(const CardEffects::SeatMarks& seat, float seconds) {
    // Read at each showing, because a head may have moved since the marks were built.
    seat.root->SetPosition(seat.head->Position());
    seat.pointAt->Owner().SetActive(true);
    auto& icon = seat.headIcon->Owner();
    // Zero before the object is switched on, so it does not flash at full size. Switching it on
    // also starts the ripple and the stars, which play on enable.
    icon.SetLocalScale(0);
    icon.SetActive(true);
    return Tweens::Scale(icon, 1, seconds).SetEase(EEase::OutBack);
}

// Shrinks the icon but leaves the arrow, which stays until HideAllIcon.
Tween Unmark(const CardEffects::SeatMarks& seat) {
    return Tweens::Scale(seat.headIcon->Owner(), 0, IconLeaveSeconds);
}

}  // namespace

// The units are taken by value: PassIconAnim gets a span of them, and the coroutine keeps them
// alive across its waits. The whole takes 1 second for the banner and 1.4 for the icons.
Task<> CardEffects::PlayPass(ESuit suit, std::vector<EUnit> passUnits) {
    IconSet(suit);
    PassSet(suit);
    pass.clip->Play();
    co_await Delay(BannerTime);
    co_await PassIconAnim(passUnits);
    HideAllIcon();
}

Task<> CardEffects::PlayPlus2(ESuit suit, int plusNum) {
    IconSet(suit);
    Plus2Set(suit, plusNum);
    plus2.clip->Play();
    co_await Delay(BannerTime);
    HideAllIcon();
}

// Starts no banner clip. Plus2Set is needed here for the text of the badge. Completes after 0.75 +
// 1 + 0.3 = 2.05 seconds.
Task<> CardEffects::PlayPlusIcon(EUnit plusUnit, ESuit suit, int plusNum) {
    IconSet(suit);
    Plus2Set(suit, plusNum);
    co_await PlusIconAnim(plusUnit);
    HideAllIcon();
}

// Shows no seat marks, so there are none to hide at the end.
Task<> CardEffects::PlayFlip(EUnit /*curUnit*/, ESuit suit) {
    IconSet(suit);
    FlipSet(suit);
    flip.clip->Play();
    co_await Delay(FlipBannerTime);
}

// Returns at once, without waiting for the clip. The suit has no effect, since the template gives
// wild banners a fixed colour.
void CardEffects::PlayCustomSuit(ESuit /*suit*/) {
    customSuit.clip->Play();
}

void CardEffects::PlayPlus4(ESuit /*suit*/) {
    plus4.clip->Play();
}

// Completes with the flight, or at once and without a sound when there is no path.
Task<> CardEffects::PlayPunch(EUnit unit) {
    HidePunch();
    const auto flight = FlightTo(unit);
    if (!flight) co_return;
    explodeAnim->Owner().SetLocalPosition({flight->Target(), 0});
    // Put at the start while still hidden. Otherwise the first step would be measured from where
    // the last flight ended, and the fist would set off with a wrong heading.
    punch->SetLocalPosition({flight->At(0).position, 0});

    const float seconds = punchSettings.punchAnimTime;
    // Carries its own copy of the path, which stays as it was at the start even if a head moves
    // during the flight.
    const auto fly = [this, flight = *flight](float progress) { MoveFist(flight.At(progress)); };
    const auto hit = [this] {
        explodeAnim->Play();
        soundSystem->PlaySoundEffect(ESoundType::PunchEffect);
    };
    // With a flight of 2 seconds the hit comes at 2 * 0.9 = 1.8, while the fist is still on its
    // way.
    co_await Tweens::NewSequence(this)
        .Append(Tweens::Progress(this, seconds, fly))
        .InsertCallback(seconds * ImpactShare, hit);
    HidePunch();
}

// Hidden by scale and not switched off, so the next MoveFist brings it back by setting the scale
// of its point.
void CardEffects::HidePunch() {
    punch->SetLocalScale(0);
}

// The tasks are cancelled before the looks are reset, so that no Play method goes on afterwards
// and changes them. Killing the tweens also puts a rising badge back to its place.
void CardEffects::ResetForNewGame() {
    Tasks().Cancel();
    Tweens::Kill(*this);
    HideAllIcon();
    HidePunch();
    for (const auto& clip : {pass.clip, plus2.clip, flip.clip, customSuit.clip, plus4.clip, explodeAnim}) {
        EffectKit::SkipToEnd(*clip);
    }
}

// The samples start at the discard pile and stop short of the target: four of them lie at 0, 0.25,
// 0.5 and 0.75. Empty when there is no path or `nums` is not positive.
std::vector<CardEffects::Pose> CardEffects::Poses(int nums) const {
    std::vector<Pose> poses;
    const auto flight = FlightTo(UnitExt::Human);
    for (int i = 0; flight && i < nums; ++i) {
        const Vec2 point = flight->At(static_cast<float>(i) / static_cast<float>(nums)).position;
        poses.push_back({punch->Parent()->TransformPoint({point, 0}), point - Vec2(punch->LocalPosition())});
    }
    return poses;
}

CardEffects::SeatMarks& CardEffects::Seat(EUnit unit) {
    return seats.at(static_cast<std::size_t>(unit));
}

// Dresses every seat, whether it is marked or not, so it has to run before Mark shows one.
void CardEffects::IconSet(ESuit suit) {
    for (std::size_t i = 0; i < seats.size(); ++i) {
        seats[i].pointAt->SetSprite(EffectKit::Variant(ArrowPictures[i], suit));
        seats[i].headIcon->SetSprite(EffectKit::Variant("fx/seat_skip", suit));
        seats[i].cardPlus->SetColor(EffectKit::WordColor(suit));
        seats[i].cardPlus->effects.outlineColor = RimColor(suit);
    }
}

void CardEffects::PassSet(ESuit suit) const {
    Dress(pass, suit);
}

void CardEffects::FlipSet(ESuit suit) const {
    Dress(flip, suit);
}

void CardEffects::Plus2Set(ESuit suit, int plusNum) const {
    Dress(plus2, suit);
    for (const auto& seat : seats) seat.cardPlus->SetText(Format("+{0}", plusNum));
}

// Switches off the children and leaves the root on, because Mark switches on single marks and not
// the root.
void CardEffects::HideAllIcon() {
    for (const auto& seat : seats) {
        for (auto* mark : seat.root->Children()) mark->SetActive(false);
    }
}

Tween CardEffects::PassIconAnim(std::span<const EUnit> passUnits) {
    constexpr float GrowSeconds = 0.5F;
    constexpr float HoldSeconds = 0.6F;

    auto sequence = Tweens::NewSequence(this);
    for (const EUnit unit : passUnits) sequence.Insert(0, Mark(Seat(unit), GrowSeconds));
    sequence.AppendInterval(HoldSeconds);
    for (const EUnit unit : passUnits) sequence.Insert(GrowSeconds + HoldSeconds, Unmark(Seat(unit)));
    return sequence;
}

// Takes the figure's present position as its home, so the figure must be at rest when this starts.
// For the human, whose badge rests at a height of 285, the rise begins at 185.
Tween CardEffects::PlusIconAnim(EUnit plusUnit) {
    constexpr float GrowSeconds = 0.75F;
    constexpr float HoldSeconds = 1;
    constexpr Vec2 Rise{0, 100};

    const auto& seat = Seat(plusUnit);
    auto& figure = seat.cardPlus->Owner();
    const Vec2 home = figure.AnchoredPosition();
    figure.SetAnchoredPosition(home - Rise);
    figure.SetActive(true);
    seat.cardPlus->SetAlpha(0);

    return Tweens::NewSequence(this)
        .Append(Mark(seat, GrowSeconds))
        .Join(Tweens::Fade(*seat.cardPlus, 1, GrowSeconds))
        .Join(Tweens::AnchorMove(figure, home, GrowSeconds))
        .AppendInterval(HoldSeconds)
        .Append(Unmark(seat))
        .Join(Tweens::Fade(*seat.cardPlus, 0, IconLeaveSeconds))
        .OnKill([figure = Ref(figure), home] {
            // Cut short in its rise, the figure would stay too low for every later badge.
            if (figure) figure->SetAnchoredPosition(home);
        });
}

// Goes by way of the screen, so that the path joins the places where the player sees the pile and
// the head, whatever space each of them lives in.
std::optional<PunchFlight> CardEffects::FlightTo(EUnit unit) const {
    const auto toLocal = [this](const SceneObject& object) {
        return ScreenToLocalPoint(*punch->Parent(), Screen::FromWorld(object.Position()));
    };
    const auto start = toLocal(*discardRT);
    const auto target = toLocal(*seats.at(static_cast<std::size_t>(unit)).head);
    if (!start || !target) return std::nullopt;
    return PunchFlight(punchSettings, *start, *target, unit);
}

void CardEffects::MoveFist(const PunchFlight::Point& point) {
    // A fist that stands still, in a pause or at the end of its flight, keeps its heading.
    constexpr float ShortestMove = 0.01F;
    // Measured before the fist is moved, since the heading is the direction of this step. The
    // picture points up at angle 0: a step to the right, (1, 0), gives -90 degrees, and a step up
    // gives 0.
    const Vec2 move = point.position - Vec2(punch->LocalPosition());
    if (glm::length(move) > ShortestMove) punch->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(-move.x, move.y))});
    punch->SetLocalPosition({point.position, 0});
    punch->SetLocalScale(point.scale);
}

}  // namespace Main
