// A turn in which the seat plays, and one in which it is skipped.
#include <algorithm>

#include "battle/PlayOrderRing.h"
#include "battle/state/TurnStates.h"
#include "rules/ai/IAISystem.h"
#include "rules/round/IGameEnvSystem.h"
#include "rules/round/ISkillSystem.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {

Task<> BattlePassState::OnEnter(Machine& machine) {
    auto& env = *machine.Main().gameEnvSystem;
    // The skip is used up by the seat that suffers it, so it does not reach the next one.
    env.ReduceForcePass();
    env.SetCallOne();
    machine.ChangeState<BattleTurnOverState>().Forget();
    return {};
}

Task<> BattlePlayCardState::OnEnter(Machine& machine) {
    auto& battle = machine.Main();
    const auto play = battle.context.GetContext<CardPlayInfo>(ContextKey::CardDecideToPlay);
    // The suit is read before the cards are played, because the play may change it and the ring's
    // animation starts from the old one.
    const ESuit preSuit = battle.Round().CurrentEnv().curSuit;
    const EUnit player = battle.Round().CurrentUnit();
    battle.context.AddContext(ContextKey::IsTurnPlayed, true);

    // The rules are applied before the first animation is awaited. OnResume relies on this order
    // when it goes straight to the end of the turn.
    const Card preCard = battle.roundSystem->Going_Play().PlayCards(play, player);
    PlayUpdateAIInfo(machine, player, play);
    co_await battle.skillSystem->DoSkill(play);

    // The count is taken after the play and its skill, so it is that of the cards left.
    if (battle.pileSystem->GetPlayerCardNum(player) == 1) battle.middleUIForm->SetOneEffectActive(player, true);
    co_await battle.middleUIForm->PlayCard(play, player, preCard);
    battle.ring->CardPlayAnim(preSuit, play).Forget();
    machine.ChangeState<BattleTurnOverState>().Forget();
}

// A save can only fall into the animation, by when the play has been made. The end of the turn is still to come.
Task<> BattlePlayCardState::OnResume(Machine& machine) {
    // The mark is set again so that the end of the turn still runs the steps of a played turn.
    machine.Main().context.AddContext(ContextKey::IsTurnPlayed, true);
    machine.ChangeState<BattleTurnOverState>().Forget();
    return {};
}

void BattlePlayCardState::PlayUpdateAIInfo(Machine& machine, EUnit player, const CardPlayInfo& play) {
    auto& ai = *machine.Main().aiSystem;
    const ESuit suit = play.Main.Suit;
    // The main card is not a companion: a play of three cards gives 2.
    const int companions = play.PlayCount() - 1;
    ai.PlayCardAIInfoUpdate(player, play.PlayCount());
    if (CardValueExt::IsSameDiscard(play.Main.Value)) {
        ai.SameDiscardAIInfoUpdate(player, suit, companions);
    } else if (CardValueExt::IsDoubleDiscard(play.Main.Value) && companions > 0) {
        // The second suit is that of the first companion that differs from the main card. If all
        // share its suit, Empty is reported. A double discard without companions reports no more
        // than the play itself.
        const auto other = std::ranges::find_if(play.Follow, [&](const Card& card) { return card.Suit != suit; });
        ai.DoubleDiscardAIInfoUpdate(player, suit, other == play.Follow.end() ? ESuit::Empty : other->Suit, companions);
    }
}

}  // namespace Main
