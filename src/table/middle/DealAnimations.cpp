/*
 * Plays the moves of the whole deck by lifting card views into a pile and flying them to places
 * there. The model already holds the outcome: the hands are full when `Deal` runs, so it first
 * puts their cards back on the drawn stack and only then sends them out. `DealPosition` numbers
 * the seats and laps for both the stack and the start times. Each coroutine ends when its sequence
 * or fixed wait is over.
 */
#include "table/middle/DealAnimations.h"

#include "app/service/ISoundSystem.h"
#include "engine/core/Architecture.h"
#include "engine/core/Delay.h"
#include "rules/definition/Constants.h"
#include "rules/pile/IPileInfo.h"
#include "rules/pile/IPileSystem.h"
#include "rules/round/IRoundInfo.h"
#include "rules/round/IRoundSystem.h"
#include "table/arrange/ICardArrangeUtility.h"
#include "table/card/ICardSystem.h"
#include "table/middle/CardMoves.h"
#include "table/middle/CardSorting.h"
#include "table/middle/Table.h"
#include "table/middle/TableTweenIds.h"

namespace Main {
namespace {

using enum EAnimationGroup::Battle;

// In seconds.
constexpr float DealStagger = 0.015F;
constexpr float DealFlight = 0.25F;
constexpr float FirstDiscardFlight = 0.3F;
constexpr float ReshuffleStagger = 0.005F;
constexpr float ReshuffleFlight = 0.5F;
constexpr float ReshuffleFade = 0.01F;

/// Bottom first.
const CardList& DrawPileModel() {
    return GetModel<IPileInfo>()->DrawPile()->Items();
}

/// One card to each seat in every lap.
int DealPosition(int seat, int lap) {
    return seat + UnitExt::Count * lap;
}

}  // namespace

Task<> DealAnimations::Shuffle() {
    table.ResetAllCardsDrawPile();
    for (int step = 0; const Card& card : DrawPileModel()) {
        ViewCard& view = Table::LiftInto(*table.drawPile, card);
        view.Owner().SetLocalPosition(Table::DrawPilePlace(step++));
        view.SetVisible(true);
    }
    co_await Delay(300ms);
}

// `NextUnit` is applied before the first seat is stored, so the seat after the dealer comes first.
// `unit` carries the last seat from one step to the next.
DealAnimations::DealOrder DealAnimations::SeatsFromDealer() {
    DealOrder seats{};
    EUnit unit = GetModel<IRoundInfo>()->Dealer().Get();
    for (EUnit& seat : seats) seat = unit = GetSystem<IRoundSystem>()->Main().NextUnit(unit);
    return seats;
}

void DealAnimations::StackDealtCardsOnTop(const DealOrder& seats, int cardCount) const {
    CardList dealt(cardCount);
    for (int seat = 0; seat < UnitExt::Count; ++seat) {
        for (int lap = 0; const Card& card : GetSystem<IPileSystem>()->GetPlayerCards(seats[seat])) {
            // `at` throws when the hands hold more than `cardCount` cards. Seat 2 in lap 3 lands
            // at 2 + 4 * 3 = 14.
            dealt.at(DealPosition(seat, lap++)) = card;
        }
    }
    const int pileSize = table.drawPile->ChildCount();
    // Counts down, so that position 0 is lifted last and gets the highest place, `pileSize`.
    for (int position = cardCount - 1; position >= 0; --position) {
        ViewCard& view = Table::LiftInto(*table.drawPile, dealt[position]);
        view.Owner().SetLocalPosition(Table::DrawPilePlace(pileSize - position));
    }
}

Task<> DealAnimations::Deal(int cardCount) {
    const Sequence deal = TableTweenIds::Restart(TableTweenIds::Of(Battle_Deal), *this);
    const DealOrder seats = SeatsFromDealer();
    StackDealtCardsOnTop(seats, cardCount);

    for (int seat = 0; seat < UnitExt::Count; ++seat) {
        const EUnit unit = seats[seat];
        const CardList hand = CardSorting::SortedHand(unit);
        const auto places = GetUtility<ICardArrangeUtility>()->GetCardArrange(unit, hand, CardPlayableInfo::None);
        for (int lap = 0; lap < std::ssize(hand); ++lap) {
            ViewCard& view = Table::ViewOf(hand[lap]);
            // Seat 1 in lap 2 has position 1 + 4 * 2 = 9 and starts at 9 * 0.015 = 0.135 s.
            const float start = DealStagger * static_cast<float>(DealPosition(seat, lap));
            // A card stays part of the stack until it leaves.
            deal.InsertCallback(start, [card = Ref(view.Owner()), pile = table.SeatOf(unit).handPile] {
                if (card) card->SetParent(pile.Get());
            });
            // Inserted after the callback for the same instant, as the place is meant in the space
            // of the hand pile.
            deal.Insert(start, CardMoves::LocalMoveCard_RotFlip(view, places[lap], unit == UnitExt::Human, DealFlight));
        }
    }
    GetSystem<ISoundSystem>()->PlaySoundEffect(ESoundType::DealCard);
    co_await deal;
}

Task<> DealAnimations::DrawToDiscard(Card card) {
    ViewCard& view = Table::LiftInto(*table.discardPile, card);
    // Identity is the origin of the discard pile, into which the card has just been lifted.
    co_await CardMoves::LocalMoveCard(view, CardTrans::Identity, true, FirstDiscardFlight);
}

Task<> DealAnimations::DoReshuffle(DrawCardInfo drawCardInfo) {
    if (!drawCardInfo.reshuffle) co_return;
    // The cards of this draw have left the model already; they go back on top, from where they were taken.
    CardList cards = DrawPileModel();
    // Reversed, because the list runs from the bottom up: cards A, B of the draw are appended as
    // B, A, which leaves A on top.
    cards.insert(cards.end(), drawCardInfo.AfterReshuffle.rbegin(), drawCardInfo.AfterReshuffle.rend());

    const Sequence reshuffle = Tweens::NewSequence(this).SetId(TableTweenIds::Of(Battle_Reshuffle));
    for (int i = 0; i < std::ssize(cards); ++i) {
        ViewCard& view = GetSystem<ICardSystem>()->EnsureCard(cards[i], EPileType::DiscardPile);
        view.Owner().SetLocalEulerAngles(Constants::Global::CardBackUpRot);
        view.Owner().SetParent(table.drawPile.Get());
        view.Owner().SetSiblingIndex(i);

        const float start = ReshuffleStagger * static_cast<float>(i);
        reshuffle.Insert(start, CardMoves::LocalMoveCard(view, {Table::DrawPilePlace(i)}, false, ReshuffleFlight));
        // The card at index 100 starts at 0.5 s, fades in from 0.75 s and lands at 1 s.
        reshuffle.Insert(start + ReshuffleFlight / 2, view.SetVisibleTween(true, ReshuffleFade).SetEase(EEase::InExpo));
    }
    co_await reshuffle;
}

Task<> DealAnimations::RoundOverCollectCards() {
    // Not awaited, so the masks change while the cards are already being collected.
    GetSystem<ICardSystem>()->SetAllCardsMask(false, false, ViewCard::FadeTime).Forget();
    table.ResetAllCardsDrawPile();
    co_await Delay(500ms);
}

}  // namespace Main
