/*
 * Carries out the phases of a round on the shared models: choosing the dealer, stepping the turn,
 * finding playable cards, drawing, playing and settling. Each phase reads what the earlier ones
 * left in the models, so their order matters. Cards drawn leave the draw pile first and are handed
 * to a seat by a separate call. Settling scores the hands before they are cleared, and the round's
 * and the battle's state are reset by separate calls after that.
 */
#include "rules/round/RoundPhases.h"

#include "rules/ai/IAIInfo.h"
#include "rules/ai/IAISystem.h"
#include "rules/pile/IManipulateSystem.h"
#include "rules/pile/IPileInfo.h"
#include "rules/pile/IPileSystem.h"
#include "rules/round/IBattleInfo.h"
#include "rules/round/IBattleRuleInfo.h"
#include "rules/round/IGameEnvInfo.h"
#include "rules/round/IGameEnvSystem.h"
#include "rules/round/IRoundInfo.h"
#include "rules/round/RoundViews.h"

namespace Main {

// Has to follow `NewRoundClear`, which sets the order to clockwise and would undo the rule's
// choice.
void RoundPrepareImpl::NewGamePrepare() {
    system.roundInfo->CurrentOrder().Set(system.ruleInfo->InitialPlayOrder().Get());
}

void RoundPrepareImpl::SelectDealer() {
    const EUnit previous = system.roundInfo->Dealer().Get();
    // The deal moves on clockwise whatever the order of play was, and the human deals when nobody
    // has before. Clearing a round or a battle leaves the dealer in place, so the next one goes on
    // from that seat.
    const EUnit dealer = previous == EUnit::None ? UnitExt::Human : UnitExt::Next(previous, EPlayOrder::Clockwise);
    system.roundInfo->Dealer().Set(dealer);
    system.roundInfo->CurrentPlayer().Set(dealer);
}

void RoundPrepareImpl::SetOrigin(const Card& card) {
    system.CardToDiscard(card, EUnit::None);
    system.gameEnvSystem->UpdateCard(card);
}

void RoundStepImpl::Step() {
    const EUnit next = system.Main().NextUnit(system.Main().CurrentUnit());
    system.roundInfo->CurrentPlayer().Set(next);
    // What was noted about the next seat no longer holds once the turn has moved.
    system.aiInfo->NextMaxMissingSuit().clear();
    if (next == UnitExt::Human && system.gestures) system.gestures->Interrupt();
}

bool RoundDispatcherImpl::IsForcePass() const {
    return system.Main().CurrentEnv().passNum > 0;
}

bool RoundDispatcherImpl::HasValidCard(EUnit unit) const {
    return system.HasValidCard(unit, system.Main().CurrentLeader());
}

CardList RoundDispatcherImpl::GetValidCards(EUnit unit) const {
    return system.GetValidCards(unit, system.Main().CurrentLeader());
}

// No value means that it is not the human's turn; an empty list means that it is, but no card
// fits. Once cards wait, the first of them decides what may join. A discard yields only itself.
std::optional<CardList> RoundDispatcherImpl::GetPlayerValidCardsWithWaiting() const {
    if (system.Main().CurrentUnit() != UnitExt::Human) return std::nullopt;
    const CardList waiting = system.pileSystem->GetWaitingCards();
    if (waiting.empty()) return GetValidCards(UnitExt::Human);
    const Card& main = waiting.front();
    return CardValueExt::IsDiscard(main.Value) ? CardList{main} : GetFollowable(UnitExt::Human, main);
}

CardList RoundDispatcherImpl::GetFollowable(EUnit unit, const Card& main) const {
    return system.GetFollowable(unit, main);
}

// Takes the cards off the pile but gives them to nobody; `ApplyDrawCard` does that card by card.
// Drawing 4 from a pile of 3 gives three cards before the reshuffle and one after it. The result
// can fall short of `num` when the discards run out too.
DrawCardInfo RoundDrawImpl::DrawCardsInfo(int num, EUnit drawUnit) {
    system.manipulateSystem->ManipulateBeforeDraw(num, drawUnit);
    DrawCardInfo info;
    DrawToInfo(num, info.BeforeReshuffle);
    // An emptied pile is refilled at once, even if the draw is already complete: 3 from a pile of
    // 3 reshuffles and then draws 0 more.
    if (system.pileInfo->DrawPile()->Count() > 0) return info;

    CardList discards = system.pileSystem->ReshuffleableCards(info.BeforeReshuffle);
    if (discards.empty()) return info;
    Reshuffle(std::move(discards));
    info.reshuffle = true;
    DrawToInfo(num - info.DrawCounts(), info.AfterReshuffle);
    return info;
}

void RoundDrawImpl::DrawToInfo(int num, CardList& part) {
    auto& drawPile = system.pileInfo->DrawPile().Get();
    // The count is taken once before the loop, since each pop shrinks the pile.
    for (int left = std::min(num, drawPile.Count()); left > 0; --left) part.push_back(drawPile.Pop());
}

void RoundDrawImpl::Reshuffle(CardList cards) {
    system.shuffleSystem->Shuffle(cards);
    system.pileInfo->DrawPile()->PushFromFirst(cards);

    // Of the cards played, only the top discard is still out of play.
    const ESuit topSuit = system.pileSystem->LastDiscardInfo().card.Suit;
    // The played counts start over with the refilled pile: 1 for the suit of the top discard, 0
    // for the others.
    for (const ESuit suit : SuitExt::All) system.aiSystem->SetSuitPlayedChange(suit, suit == topSuit ? 1 : 0);
}

void RoundDrawImpl::ApplyDrawCard(const Card& card, EUnit unit) {
    // The human's cards go to the waiting pile first, not to the hand, so anything that counts the
    // human's cards must look at both.
    if (unit == UnitExt::Human) {
        system.pileInfo->WaitingPile()->Add(card);
    } else {
        system.pileInfo->Hand(unit).AddCard(card);
    }
}

Card RoundPlayImpl::PlayCards(const CardPlayInfo& playInfo, EUnit unit) {
    // The loop below takes the played cards out of the hand, so the human's waiting cards must be
    // back there first.
    if (unit == UnitExt::Human) system.pileSystem->BackFollowToHand();
    for (const Card& card : playInfo.ToPlayable().WaitingCards(false)) {
        system.pileInfo->Hand(unit).RemoveCard(card);
        system.aiSystem->UpdateSuitPlayedChange(card.Suit, 1);
    }
    // Read before the new card goes on top, after which the last discard would be the card just
    // played.
    const Card covered = system.pileSystem->LastDiscardInfo().card;
    system.CardToDiscard(playInfo.CardToFollow(), unit);
    return covered;
}

// Must run while the hands are still full, and once a round, since it adds to the stored totals. A
// seat at 30 with 12 points in hand reports 30, 12 and 42, and 42 is stored.
RoundOverInfo RoundSettleImpl::RoundOver() {
    RoundOverInfo info;
    system.roundInfo->PreScore()->ForeachRW([&](std::span<int> totals, int seat) {
        info.preScore.score[seat] = totals[seat];
        info.roundScore.score[seat] = ScoreOf(system.pileSystem->GetPlayerCards(UnitExt::All[seat]));
        totals[seat] += info.roundScore.score[seat];
        info.curScore.score[seat] = totals[seat];
    });
    auto& round = system.battleInfo->CurrentRound();
    round.Set(round.Get() + 1);
    return info;
}

// Cancelling the table's tasks, as a new game does, unwinds this one with them.
Task<> RoundSettleImpl::RoundOverHideAllCards() {
    // Without a table the fading and gathering are skipped, but the piles are cleared all the
    // same.
    if (system.table) co_await system.table->SetAllCardsVisible(false, false);
    system.pileSystem->RoundOverClear();
    if (system.table) co_await system.table->RoundOverCollectCards();
}

void RoundSettleImpl::RoundOverClear() {
    system.roundInfo->NewRoundClear();
    system.gameEnvInfo->Clear();
    system.aiInfo->Clear();
}

// Leaves the environment and the AI's notes alone; `RoundOverClear` resets those, so dropping a
// battle takes both calls.
void RoundSettleImpl::BattleOverClear() {
    system.roundInfo->NewRoundClear();
    system.roundInfo->NewBattleClear();
    system.battleInfo->Clear();
}

}  // namespace Main
