#include "rules/round/SavedBattle.h"

#include "engine/core/Architecture.h"
#include "rules/ai/IAIInfo.h"
#include "rules/definition/Deck.h"
#include "rules/pile/IPileInfo.h"
#include "rules/round/IBattleInfo.h"
#include "rules/round/IGameEnvInfo.h"
#include "rules/round/IRoundInfo.h"
#include "rules/round/IRoundSystem.h"

// Each model has judged its stored values one by one as it loaded them, and names the key of any that it had to
// replace. What is left to judge here is whether the values fit together.

namespace Main {
namespace {

using Fault = std::optional<std::string>;

ERoundState SavedState() {
    return GetModel<IRoundInfo>()->CurrentState().Get();
}

/// Whether the battle goes on by dealing from the piles as they were saved. One saved before its dealer was chosen
/// starts its round afresh instead.
bool OpensARound(ERoundState state) {
    return (state >= ERoundState::SelectDealer && state <= ERoundState::Flip) || state == ERoundState::BattleOver;
}

Fault FindLostValue() {
    if (!GetModel<IBattleInfo>()->IsRestored()) return std::nullopt;
    for (const ISavedBattlePart* part : std::initializer_list<const ISavedBattlePart*>{
             GetModel<IBattleInfo>(), GetModel<IRoundInfo>(), GetModel<IPileInfo>(), GetModel<IGameEnvInfo>(),
             GetModel<IAIInfo>()}) {
        if (const auto key = part->LostKey()) return *key + " is missing or unusable";
    }
    return std::nullopt;
}

Fault FindDoubledCard() {
    CardList cards = GetModel<IPileInfo>()->PlacedCards();
    std::ranges::sort(cards, IDSorter);
    const auto doubled = std::ranges::adjacent_find(cards);
    if (doubled != cards.end()) return fmt::format("the card {} is there twice", doubled->Key());
    return std::nullopt;
}

/// Before the first turn, and after the last round, no card can lie under the top discard.
Fault FindLostCard() {
    if (!OpensARound(SavedState())) return std::nullopt;
    const CardList placed = GetModel<IPileInfo>()->PlacedCards();
    for (const Card& card : BuildDeck({})) {
        if (!Contains(placed, card)) return fmt::format("the card {} is in no pile", card.Key());
    }
    return std::nullopt;
}

/// The deal is made at once, and the first card is turned up after it.
Fault FindWrongDeal() {
    const ERoundState state = SavedState();
    if (!OpensARound(state)) return std::nullopt;
    auto& piles = *GetModel<IPileInfo>();
    const bool dealt =
        state == ERoundState::Flip || (state == ERoundState::Deal && piles.Hand(UnitExt::Human).GetCount() > 0);
    for (const EUnit unit : UnitExt::All) {
        const int count = piles.Hand(unit).GetCount();
        if (count != (dealt ? DealtHandSize : 0))
            return fmt::format("seat {} holds {} cards at {}", unit, count, state);
    }
    if (piles.WaitingPile()->Count() > 0) return fmt::format("cards wait at {}", state);
    if (state != ERoundState::Flip && piles.DiscardPile().Get().card.IsNotNull()) {
        return fmt::format("a card is turned up at {}", state);
    }
    return std::nullopt;
}

Fault FindMissingSeat() {
    if (SavedState() < ERoundState::Deal || SavedState() > ERoundState::TurnOver) return std::nullopt;
    auto& round = *GetModel<IRoundInfo>();
    if (!UnitExt::IsSeat(round.Dealer().Get())) return "nobody has dealt";
    if (!UnitExt::IsSeat(round.CurrentPlayer().Get())) return "it is nobody's turn";
    return std::nullopt;
}

Fault FindMissingLeader() {
    if (!RoundStateExt::IsTurnState(SavedState())) return std::nullopt;
    if (!GetModel<IPileInfo>()->DiscardPile().Get().card.IsNotNull()) return "the discard pile is empty";
    const GameEnv env = GetModel<IGameEnvInfo>()->CurrentEnv().Get();
    if (env.curValue == ECardValue::_None) return "there is no card to follow";
    const bool colorToCome = env.curSuit == ESuit::Black && env.customSuit;
    if (!SuitExt::IsColor(env.curSuit) && !colorToCome) return "there is no colour to follow";
    return std::nullopt;
}

/// A seat that plays its last card ends the round in that very turn.
Fault FindEmptyHand() {
    const ERoundState state = SavedState();
    if (!RoundStateExt::IsTurnState(state)) return std::nullopt;
    auto& piles = *GetModel<IPileInfo>();
    const bool afterPlay = state == ERoundState::Play || state == ERoundState::TurnOver;
    for (const EUnit unit : UnitExt::All) {
        const int count = piles.Hand(unit).GetCount() + (unit == UnitExt::Human ? piles.WaitingPile()->Count() : 0);
        const bool justWon = afterPlay && unit == GetModel<IRoundInfo>()->CurrentPlayer().Get();
        if (count == 0 && !justWon) return fmt::format("seat {} holds no card at {}", unit, state);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SavedBattle::FindFault() {
    if (GetModel<IBattleInfo>()->InitBattleType().Get() != EInitBattleType::Record) return std::nullopt;
    for (const auto find : {FindLostValue, FindDoubledCard, FindLostCard, FindWrongDeal, FindMissingSeat,
                            FindMissingLeader, FindEmptyHand}) {
        if (Fault fault = find()) return fault;
    }
    return std::nullopt;
}

void SavedBattle::Drop() {
    GetModel<IPileInfo>()->Clear();
    IRoundSettle& settle = GetSystem<IRoundSystem>()->Settle();
    settle.RoundOverClear();
    settle.BattleOverClear();
}

}  // namespace Main
