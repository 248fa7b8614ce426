/*
 * Gathers the models and systems that the round engine works through, and decides which cards of a
 * hand may be played. Legality follows from the leader, the pending skips and the rule settings,
 * all read afresh on each call, so a changed setting counts at once.
 */
#include "rules/round/BaseRoundSystem.h"

#include "rules/pile/IPileInfo.h"
#include "rules/round/IBattleRuleInfo.h"
#include "rules/round/IGameEnvInfo.h"

namespace Main {

void BaseRoundSystem::OnInit() {
    aiSystem = GetSystem<IAISystem>();
    shuffleSystem = GetSystem<IShuffleSystem>();
    pileSystem = GetSystem<IPileSystem>();
    gameEnvSystem = GetSystem<IGameEnvSystem>();
    manipulateSystem = GetSystem<IManipulateSystem>();
    gestures = GetSystem<IGestureInterrupter>();
    table = GetSystem<IRoundTable>();

    roundInfo = GetModel<IRoundInfo>();
    pileInfo = GetModel<IPileInfo>();
    battleInfo = GetModel<IBattleInfo>();
    gameEnvInfo = GetModel<IGameEnvInfo>();
    ruleInfo = GetModel<IBattleRuleInfo>();
    statisticInfo = GetModel<IStatisticInfo>();
    aiInfo = GetModel<IAIInfo>();
    persistenceUtility = GetUtility<IPersistenceUtility>();
}

void BaseRoundSystem::CardToDiscard(const Card& card, EUnit from) const {
    // Call this before the card's effects are applied, so that the stored environment is the one
    // from before the play.
    pileInfo->DiscardPile().Set({card, from, gameEnvInfo->CurrentEnv().Get()});
}

CardList BaseRoundSystem::GetValidCards(EUnit unit, const Card& leader) const {
    if (!UnitExt::IsSeat(unit)) return {};
    const CardsGroup& hand = pileInfo->Hand(unit);
    const bool skipPending = gameEnvInfo->CurrentEnv().Get().passNum > 0;
    if (skipPending && leader.Value == ECardValue::_Pass) return {};
    // A plus card restricts the answer only while its skip is pending. Once `passNum` is back to
    // 0, it is followed like any other leader.
    if (!skipPending || !CardValueExt::IsPlusCard(leader.Value)) return hand.GetValid(leader);

    // A forced draw can only be passed on, or turned back.
    CardList answers;
    if (ruleInfo->AllowPlusAccumulate().Get()) answers = hand.GetPlusCumulable(leader);
    // With both rules off, the list stays empty and the seat has to take the draw.
    if (ruleInfo->AllowPunch().Get()) std::ranges::copy(hand.GetPunch(), std::back_inserter(answers));
    return answers;
}

CardList BaseRoundSystem::GetFollowable(EUnit unit, const Card& main) const {
    const CardsGroup& hand = pileInfo->Hand(unit);
    CardList cards;
    if (CardValueExt::IsDiscard(main.Value)) {
        cards = hand.ToList(main.Suit);
        std::ranges::copy(hand.Cards(CardValueExt::GetDoubleDiscardAppend(main.Value)), std::back_inserter(cards));
    } else if (ruleInfo->AllowSameValue().Get()) {
        cards = hand.Where([&](const Card& card) { return card.Value == main.Value; });
    }
    // `main` matches its own suit or value, so it has to be taken out again.
    std::erase(cards, main);
    return cards;
}

}  // namespace Main
