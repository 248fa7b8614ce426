/*
 * Runs the card flights of a turn and has CardSorting lay out the hand and the waiting row beside
 * them. A play goes through BeginPlay, which clears the way, then through the flights, then
 * through FinishPlay, which waits for them and the hand; after that PlayCard hides the covered
 * cards. The hint to the human is the one lasting state: HintPlayableCards fills playableCards,
 * CardPlayable reads it and LitAllPlayerCards empties it.
 */
#include "table/middle/TurnAnimations.h"

#include "app/service/ISoundSystem.h"
#include "engine/core/Architecture.h"
#include "engine/core/Delay.h"
#include "rules/pile/IPileSystem.h"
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
constexpr float DrawFlight = 0.3F;
constexpr float StagingFlight = 0.5F;
constexpr float PlayFlight = 0.5F;
constexpr float PlayStagger = 0.1F;
/// How long a computer seat's cards lie in the waiting row, to be read.
constexpr float ShowPlayTime = 0.6F;

float Staggered(std::size_t index) {
    return PlayStagger * static_cast<float>(index);
}

ViewCard* FindView(const Card& card) {
    // Null for a card without a view, where Table::ViewOf would make one.
    return GetSystem<ICardSystem>()->GetCard(card.Id());
}

}  // namespace

Task<> TurnAnimations::DrawToHand(DrawCardInfo drawCardInfo, EUnit unit, bool drawToWaiting) {
    GetSystem<ISoundSystem>()->PlaySoundEffect(ESoundType::DrawCard);
    Task<> row;
    if (drawToWaiting) {
        row = sorting.SortWaitingCards(drawCardInfo.ToPlayableInfo(), DrawFlight, false);
    } else if (unit == UnitExt::Human) {
        // A card that leaves the row must not go on flying to its place there.
        Tweens::Kill(TableTweenIds::Of(Battle_SortWaiting));
    }
    co_await WhenAll(row, sorting.SortHandCards(unit, {}, {.duration = DrawFlight, .isResetHandRot = true}));
}

Task<> TurnAnimations::HintPlayableCards(CardPlayableInfo playable, HandLayout layout) {
    // Stored before the loop, because CardPlayable looks it up to choose the masks.
    playableCards = playable.PlayableCards();
    const IPileSystem& piles = *GetSystem<IPileSystem>();
    for (const Card& card : piles.GetPlayerCards(UnitExt::Human)) Table::ViewOf(card).ShowMask(!CardPlayable(card));
    for (const Card& card : piles.GetWaitingCards()) Table::ViewOf(card).ShowMask(false);

    const Task<> row = sorting.SortWaitingCards(playable, StagingFlight, true);
    co_await WhenAll(row, sorting.SortHandCards(UnitExt::Human, playable, layout));
}

void TurnAnimations::LitAllPlayerCards() {
    // From here until the next hint, CardPlayable is false for every card.
    playableCards.clear();
    for (const Card& card : GetSystem<IPileSystem>()->GetPlayerCards(UnitExt::Human)) {
        if (ViewCard* view = FindView(card)) view->ShowMask(false);
    }
}

Task<> TurnAnimations::PlayCard(CardPlayInfo playInfo, EUnit unit, Card preCard) {
    GetSystem<ISoundSystem>()->PlaySoundEffect(ESoundType::PlayCard);
    const CardList played = playInfo.PlayedCards();
    co_await (unit == UnitExt::Human ? PlayerPlayCard(played) : AIPlayCard(playInfo, unit));
    // Comes after the flights, so that the previous card stays in sight until the new ones have
    // landed on it.
    ClearDiscardCards(played, playInfo.CardToFollow(), preCard);
}

Task<> TurnAnimations::PlayerPlayCard(CardList played) {
    const Sequence play = BeginPlay(UnitExt::Human);
    // FlyToDiscard changes the parent at once, in the order played, and only the flights are
    // staggered. Three cards start at 0, 0.1 and 0.2 s, and the last lands at 0.7 s.
    for (std::size_t i = 0; i < played.size(); ++i) play.Insert(Staggered(i), FlyToDiscard(played[i]));
    co_await FinishPlay(play, UnitExt::Human);
}

Task<> TurnAnimations::AIPlayCard(CardPlayInfo playInfo, EUnit unit) {
    const CardList played = playInfo.PlayedCards();
    const bool showsRow = played.size() > 1;
    const Sequence play = BeginPlay(unit);
    if (showsRow) {
        const auto places = GetUtility<ICardArrangeUtility>()->GetWaitingArrange(playInfo.ToPlayable());
        for (std::size_t i = 0; i < played.size(); ++i) {
            ViewCard& view = Table::LiftInto(*table.waitingPile, played[i]);
            play.Insert(Staggered(i), CardMoves::LocalMoveCard_RotFlip(view, places[i], true, PlayFlight));
        }
        // Counts from the landing of the last card: with three cards the row is complete at 0.7 s
        // and is left at 1.3 s.
        play.AppendInterval(ShowPlayTime);
    }
    // Put off to a callback because FlyToDiscard lifts the cards out of the row as soon as it is
    // called. The list is captured by value, so the callback has its own copy.
    play.AppendCallback([this, played] {
        for (const Card& card : played) FlyToDiscard(card);
    });
    co_await FinishPlay(play, unit);
    // The flights begun in the callback are not part of the play, so they are waited for here: 0.3
    // + 0.5 = 0.8 s for three cards. A single card flies while the hand closes up, which is given
    // the same PlayFlight.
    if (showsRow) co_await Delay(Seconds(Staggered(played.size()) + PlayFlight));
}

Sequence TurnAnimations::BeginPlay(EUnit unit) {
    // A sort of the row still under way would go on pulling cards to their places there while they
    // are being played.
    Tweens::Kill(TableTweenIds::Of(Battle_SortWaiting));
    return TableTweenIds::Restart(TableTweenIds::Of(Battle_PlayCard_Unit, unit), *this);
}

Task<> TurnAnimations::FinishPlay(Sequence play, EUnit unit) {
    co_await WhenAll(play.Completion(),
                     sorting.SortHandCards(unit, {}, {.duration = PlayFlight, .isResetHandRot = true}));
}

Sequence TurnAnimations::FlyToDiscard(const Card& card) const {
    ViewCard& view = Table::LiftInto(*table.discardPile, card);
    return CardMoves::LocalMoveCard_RotFlip(view, CardTrans::Identity, true, PlayFlight);
}

void TurnAnimations::ClearDiscardCards(const CardList& played, const Card& toFollow, const Card& preCard) {
    const auto fadeOut = [](const Card& card) {
        if (ViewCard* view = FindView(card)) view->SetVisible(false);
    };
    for (const Card& card : played) {
        // The card to follow may be any of those played, so it is found by comparison and not by
        // its position.
        if (card != toFollow) fadeOut(card);
    }
    if (preCard.IsNotNull()) fadeOut(preCard);
}

}  // namespace Main
