/*
 * Acts out a scripted round with card views of its own. Names are parsed into cards, each gets a
 * view on the draw pile, and the view then moves through a hand or the waiting slot to the
 * discards. Whatever changes a hand, the hint or the revealed state does so first and then calls
 * Arrange, which recomputes each card's place from that state. Effects and staggered deals run as
 * detached tasks, so the public calls return before the animations end.
 */
#include "tutorial/GuidanceTable.h"

#include <sstream>

#include "app/form/widget/AutoRotate.h"
#include "app/service/ISoundSystem.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Delay.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/definition/Constants.h"
#include "table/TableLayout.h"
#include "table/arrange/TransformUtils.h"
#include "table/card/ViewCard.h"
#include "table/effects/CardEffects.h"
#include "table/effects/EffectKit.h"
#include "table/wheel/AnimationPlayer.h"
#include "table/wheel/CustomSuitAnims.h"

namespace Main {
namespace {

constexpr float FlightSeconds = 0.4F;
constexpr float PopSeconds = 0.35F;

// Splits each word before its underscore, which stays with the value because the enum's names
// begin with one: "Red_5" gives "Red" and "_5". A word without an underscore leaves the value
// empty and ends in the exception below. The first field is 0 for each card, so two cards of the
// same name are equal.
CardList ParseCards(std::string_view names) {
    CardList cards;
    std::istringstream words{std::string(names)};
    for (std::string name; words >> name;) {
        const auto split = std::min(name.find('_'), name.size());
        const auto suit = ParseEnum<ESuit>(name.substr(0, split));
        const auto value = ParseEnum<ECardValue>(name.substr(split));
        if (!suit || !value) throw std::invalid_argument(fmt::format("\"{}\" names no card", name));
        cards.push_back({0, *suit, *value});
    }
    return cards;
}

Card ParseCard(std::string_view name) {
    return ParseCards(name).at(0);
}

void Put(const ViewCard& view, const CardTrans& place) {
    view.Owner().SetLocalPosition(place.pos);
    view.Owner().SetLocalEulerAngles(place.rot);
    view.Owner().SetLocalScale(place.scale);
}

void Fly(const ViewCard& view, const CardTrans& place) {
    SceneObject& card = view.Owner();
    // Ends an earlier flight of this card, or two sets of tweens would pull it towards different
    // places.
    Tweens::Kill(card);
    Tweens::LocalMove(card, place.pos, FlightSeconds);
    Tweens::LocalRotate(card, place.rot, FlightSeconds);
    Tweens::Scale(card, place.scale, FlightSeconds);
}

void Pop(SceneObject& object, bool isShow = true) {
    Tweens::Scale(object, isShow ? 1.F : 0.F, PopSeconds).SetEase(isShow ? EEase::OutBack : EEase::InBack);
}

void Glow(const ViewCard& view, bool isOn) {
    Tweens::Color(*view.outLine, Color::White.WithAlpha(isOn ? 1 : 0), ViewCard::FadeTime);
}

}  // namespace

void GuidanceTable::Introduce(EUnit unit) const {
    Pop(*seats.at(UnitExt::Index(unit)).head);
    soundSystem->PlaySoundEffect(ESoundType::SwitchUnit);
}

void GuidanceTable::SetTurn(EUnit unit) const {
    // EUnit::None matches no seat, which puts out all the glows.
    for (const EUnit seat : UnitExt::All) seats[UnitExt::Index(seat)].turnGlow->SetActive(seat == unit);
}

void GuidanceTable::Deal(EUnit unit, std::string_view names) {
    // Parsing happens before the task starts, so a bad name throws to the caller with no card
    // dealt. The task takes its list by value because it goes on after this call has returned.
    DealCards(unit, ParseCards(names)).Forget();
}

Task<> GuidanceTable::DealCards(EUnit unit, CardList cards) {
    constexpr auto Interval = 200ms;
    for (const Card& card : cards) {
        hands.at(UnitExt::Index(unit)).emplace_back(NewCard(card));
        // The new card is already in the hand, so the places are centred on the new count and the
        // earlier cards move aside for it.
        Arrange(unit);
        soundSystem->PlaySoundEffect(ESoundType::DrawCard);
        co_await Delay(Interval);
    }
}

void GuidanceTable::ReplaceHand(EUnit unit, std::string_view names) {
    Views& hand = hands.at(UnitExt::Index(unit));
    // The hand is emptied before the new cards go in, while the old views fade out where they lie.
    for (const auto& view : std::exchange(hand, {})) view->SetVisible(false);
    for (const Card& card : ParseCards(names)) hand.emplace_back(NewCard(card));
    // A second loop, because a place depends on the final size of the hand.
    for (std::size_t i = 0; i < hand.size(); ++i) {
        Put(*hand[i], PlaceInHand(unit, i));
        // Hidden at once, so that the next line has something to fade in from.
        hand[i]->SetVisible(false, 0, true);
        hand[i]->SetVisible(true);
    }
}

void GuidanceTable::ShowHand(bool isShow) const {
    for (const auto& view : hands.front()) view->SetVisible(isShow);
}

void GuidanceTable::TurnUp(std::string_view name) {
    Discard(NewCard(ParseCard(name)));
}

void GuidanceTable::DrawToWaiting(std::string_view name) {
    constexpr float Scale = 0.7F;
    // Kept out of the hand, so Arrange does not move it; Take looks here first. There is room for
    // one waiting card.
    waiting = NewCard(ParseCard(name));
    Fly(*waiting, {.pos = {TableLayout::WaitingRow, 0}, .scale = Vec3(Scale)});
    Glow(*waiting, true);
    soundSystem->PlaySoundEffect(ESoundType::DrawCard);
}

void GuidanceTable::Hint(std::string_view names) {
    // Must be stored before Arrange, which lifts the cards it finds in this list. A card held
    // twice is lifted twice.
    hinted = ParseCards(names);
    for (const auto& view : hands.front()) {
        const bool isHinted = Contains(hinted, view->GetCard());
        view->ShowMask(!isHinted);
        Glow(*view, isHinted);
    }
    Arrange(UnitExt::Human);
}

void GuidanceTable::Play(EUnit unit, std::string_view name, EUnit next) {
    const Card card = ParseCard(name);
    // The human's hand is cleared of its hint whoever plays. This comes before Take, while the
    // played card is still in the hand, so that it loses its mask as well.
    for (const auto& view : hands.front()) {
        view->ShowMask(false);
        Glow(*view, false);
    }
    hinted.clear();
    // Taking the card before arranging lets the rest of the hand close the gap.
    Discard(Take(unit, card));
    Arrange(unit);
    ShowAction(card, unit, next).Forget();
}

Task<> GuidanceTable::ShowAction(Card card, EUnit unit, EUnit next) {
    constexpr int Plus2Cards = 2;
    // Waits for the card to land on the discards before the turn and the effect move on.
    co_await Delay(Seconds(FlightSeconds));
    SetTurn(next);
    switch (card.Value) {
        case ECardValue::_Pass:
            soundSystem->PlaySoundEffect(ESoundType::PassPlaySound);
            co_await effects->PlayPass(card.Suit, {next});
            break;
        case ECardValue::_Flip:
            soundSystem->PlaySoundEffect(ESoundType::FlipPlaySound);
            // Reverses the spin and mirrors the picture, so that the ring also looks turned round.
            // A speed of -70 becomes 70, and a second flip restores both.
            ring->Owner().Get<AutoRotate>()->speed *= -1;
            ring->Owner().SetLocalScale(ring->Owner().LocalScale() * Vec3(-1, 1, 1));
            co_await effects->PlayFlip(unit, card.Suit);
            break;
        case ECardValue::_Plus2:
            soundSystem->PlaySoundEffect(ESoundType::Plus2PlaySound);
            co_await effects->PlayPlus2(card.Suit, Plus2Cards);
            co_await effects->PlayPlusIcon(next, card.Suit, Plus2Cards);
            break;
        // The ring keeps its colour here; ChooseSuit changes it once a suit is picked.
        case ECardValue::_CustomSuit: effects->PlayCustomSuit(card.Suit); break;
        default: break;
    }
}

void GuidanceTable::ShowWheel() const {
    wheel->Show(false).Forget();
    soundSystem->PlaySoundEffect(ESoundType::CustomSuit);
}

void GuidanceTable::ChooseSuit(ESuit suit) {
    AnnounceSuit(suit).Forget();
}

// The wheel's own announcement would tell a running battle of the colour.
Task<> GuidanceTable::AnnounceSuit(ESuit suit) {
    soundSystem->PlaySoundEffect(CustomSuitAnims::ChangeSuitSound(suit));
    // The card and the ring take the suit after the wheel's animation has ended. By then a card
    // must lie on the discards, since topDiscard is used without a check.
    co_await wheel->GetPlayer(suit)->Play();
    wheel->Disshow();
    topDiscard->SetBlackSuit(suit);
    ShowRing(suit);
}

void GuidanceTable::ShowOneButton(bool isShow) const {
    Pop(*oneButton, isShow);
}

void GuidanceTable::CallOne() const {
    oneCall->Play();
    soundSystem->PlaySoundEffect(EWordSoundType::CallOne);
}

void GuidanceTable::Reveal() {
    // Set before the hands are arranged, because PlaceInHand reads it. It is not reset, so later
    // arrangements lie face up too.
    revealed = true;
    SetTurn(EUnit::None);
    for (const EUnit unit : UnitExt::All) {
        Arrange(unit);
        SceneObject& badge = *seats[UnitExt::Index(unit)].badge;
        badge.GetInChildren<RichText>()->SetText(fmt::format("+{}", PointsOf(unit)));
        Pop(badge);
    }
    soundSystem->PlaySoundEffect(ESoundType::ScoreCollectSound);
}

// Adds up the hand alone: a waiting card does not count, and an empty hand gives 0.
int GuidanceTable::PointsOf(EUnit unit) const {
    int points = 0;
    for (const auto& view : hands.at(UnitExt::Index(unit))) points += view->GetCard().CardScore();
    return points;
}

Vec3 GuidanceTable::PositionOf(std::string_view name) const {
    // Parts of the table take precedence; what is not found as a path is read as a card name,
    // which throws if it is malformed.
    if (const auto* part = Owner().Find(name)) return part->Position();
    // The next card covers all but the left of this one.
    constexpr Vec3 InSight{-60, 20, 0};
    const auto view = std::ranges::find(hands.front(), ParseCard(name), &ViewCard::GetCard);
    if (view == hands.front().end()) throw std::invalid_argument(fmt::format("{} is not in the hand", name));
    // Converted from the card's own space, so the point follows its tilt and scale, and its
    // present position if it is still flying.
    return (*view)->Owner().TransformPoint(InSight);
}

ViewCard& GuidanceTable::NewCard(const Card& card) const {
    SceneObject& object = Template::Find("ViewCard").Instantiate(heldCards.Get());
    object.Find("Collider")->SetActive(false);  // Or a battle underneath would take the card for one of its own.
    auto& view = *object.Get<ViewCard>();
    Put(view, {drawPile->LocalPosition(), Constants::Global::CardBackUpRot, drawPile->LocalScale()});
    view.Init(card);
    return view;
}

CardTrans GuidanceTable::PlaceInHand(EUnit unit, std::size_t index) const {
    const int seat = UnitExt::Index(unit);
    // Steps from the middle of the hand: four cards give -1.5, -0.5, 0.5 and 1.5. The index must
    // be one of a card already in the hand.
    const float offCentre = static_cast<float>(index) - static_cast<float>(hands[seat].size() - 1) / 2;
    const Vec3 centre{TableLayout::Hands[seat], 0};
    if (unit == UnitExt::Human) {
        constexpr float DegreesApart = 1.7F;
        constexpr float HintLift = 40;
        const float lift = Contains(hinted, hands[seat][index]->GetCard()) ? HintLift : 0;
        CardTrans place = TransformUtils::CalculatePosAndRot(offCentre * DegreesApart, TransformUtils::FanRadius, lift);
        place.pos += centre;
        return place;
    }

    // A side seat's cards run down the table's edge. They lie across it until they are turned over to be read.
    constexpr float Scale = 0.45F;
    // A seat off the table's vertical middle line counts as a side seat, and its first card lies
    // topmost.
    const bool isSide = centre.x != 0;
    const Vec3 along = isSide ? Vec3(0, -1, 0) : Vec3(1, 0, 0);
    if (revealed) {
        constexpr float Spacing = 100;
        constexpr Vec3 BelowBadge{0, -40, 0};
        return {centre + BelowBadge + along * offCentre * Spacing, Vec3(0), Vec3(Scale)};
    }
    constexpr float Spacing = 42;
    // The sign is opposite to that of the seat's x, so a seat at negative x turns its cards by 90
    // degrees and one at positive x by -90.
    const Vec3 faceDown = Constants::Global::CardBackUpRot + Vec3(0, 0, isSide ? std::copysign(90.F, -centre.x) : 0);
    return {centre + along * offCentre * Spacing, faceDown, Vec3(Scale)};
}

void GuidanceTable::Arrange(EUnit unit) {
    const Views& hand = hands.at(UnitExt::Index(unit));
    for (std::size_t i = 0; i < hand.size(); ++i) Fly(*hand[i], PlaceInHand(unit, i));
}

ViewCard& GuidanceTable::Take(EUnit unit, const Card& card) {
    // The waiting card wins over an equal one in the hand, and the seat is not checked. The
    // exchange empties the slot for the next draw.
    if (waiting && waiting->GetCard() == card) return *std::exchange(waiting, nullptr);
    Views& hand = hands.at(UnitExt::Index(unit));
    const auto held = std::ranges::find(hand, card, &ViewCard::GetCard);
    if (held == hand.end()) throw std::invalid_argument(fmt::format("Seat {} does not hold {}", unit, card.Key()));
    // Refers to the view itself and not to the hand's entry, so it outlives the erase below.
    ViewCard& view = **held;
    hand.erase(held);
    return view;
}

void GuidanceTable::Discard(ViewCard& view) {
    constexpr float Scale = 0.9F;
    constexpr std::array Leans{0.F, -7.F, 5.F, -2.F, 8.F};
    // Counted before this card joins the pile: the first lies straight, the second leans by -7
    // degrees, and the sixth starts the row again.
    const float lean = Leans[static_cast<std::size_t>(discards->ChildCount()) % Leans.size()];
    // The shadows of a pile would add up to a black rim.
    if (topDiscard) topDiscard->ShowShadow(false);
    topDiscard = view;
    // Both parents are plain children of the table, so keeping the local values lets the card fly
    // on from where it was.
    view.Owner().SetParent(discards.Get(), EKeep::Local);
    Fly(view, {{TableLayout::DiscardPile, 0}, {0, 0, lean}, Vec3(Scale)});
    Glow(view, false);
    // A black card has no colour to show, so the ring stays as it is until a suit is announced.
    if (!view.GetCard().IsBlack()) ShowRing(view.GetCard().Suit);
    soundSystem->PlaySoundEffect(ESoundType::PlayCard);
}

void GuidanceTable::ShowRing(ESuit suit) const {
    ring->SetSprite(EffectKit::Variant("table/ring", suit));
    // The ring is built transparent, so the first coloured discard also brings it into view.
    Tweens::Fade(*ring, 1, FlightSeconds);
}

}  // namespace Main
