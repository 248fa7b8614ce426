/*
 * Takes a round from a cleared table to its first turn. Control runs in one line through
 * preparing, shuffling, choosing the dealer, dealing and turning up the first card, and then goes
 * to BattleStepState. The states pass no data to one another directly but share the piles and the
 * round through the battle. The deal and the turned card change the piles before their animations
 * run, so on a resume the hands and the discard pile tell whether that work is already done.
 */
#include "battle/state/PrepareStates.h"

#include "battle/PlayOrderRing.h"
#include "battle/state/TurnStates.h"
#include "rules/ai/IAISystem.h"
#include "rules/definition/Deck.h"
#include "rules/pile/IManipulateSystem.h"
#include "table/card/ICardSystem.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {
namespace {

void ClearAIInfo(const BattleController& battle) {
    // What was gathered about the last hands must go before the new deal is noted.
    for (const EUnit unit : UnitExt::All) battle.aiSystem->ClearAllAIInfo(unit);
}

/// To the opponents, a dealt hand is as good as a drawn one.
void UpdateAIInfo(const BattleController& battle) {
    for (const EUnit unit : UnitExt::All) battle.aiSystem->DrawAIInfoUpdate(unit, DealtHandSize);
}

}  // namespace

Task<> BattlePrepareState::OnEnter(Machine& machine) {
    auto& battle = machine.Main();
    co_await battle.cardSystem->InitCards();
    battle.roundSystem->Prepare().NewGamePrepare();
    battle.GameScenePrepare();
    ClearAIInfo(battle);
    machine.ChangeState<BattleShuffleState>().Forget();
}

Task<> BattleShuffleState::OnEnter(Machine& machine) {
    auto& battle = machine.Main();
    battle.Round().SetRecord();
    // The pile gets its order before the animation, which only shows it.
    battle.pileSystem->ShuffleDraw();
    co_await battle.middleUIForm->Shuffle();
    machine.ChangeState<BattleSelectDealerState>().Forget();
}

Task<> BattleSelectDealerState::OnEnter(Machine& machine) {
    machine.Main().roundSystem->Prepare().SelectDealer();
    machine.ChangeState<BattleDealState>().Forget();
    return {};
}

Task<> BattleDealState::OnEnter(Machine& machine) {
    auto& battle = machine.Main();
    machine.Save();  // Before the deal, so that a resumed battle deals from the same pile.
    // This comes after the save, so a deal that is repeated on resume is prepared in the same way
    // again.
    battle.manipulateSystem->ManipulateBeforeDeal();
    // The hands are filled here, ahead of the animation. A battle interrupted while the cards fly
    // therefore resumes with full hands.
    const CardList dealt = battle.pileSystem->Deal();
    UpdateAIInfo(battle);
    co_await battle.middleUIForm->Deal(dealt);
    battle.ShowHandScore();
    machine.ChangeState<BattleFlipOneState>().Forget();
}

Task<> BattleDealState::OnResume(Machine& machine) {
    // Empty hands mean that the deal has not happened. Otherwise it must not run twice, and only
    // the first card is still to be turned.
    if (machine.Main().AreHandsEmpty()) return OnEnter(machine);
    machine.ChangeState<BattleFlipOneState>().Forget();
    return {};
}

Task<> BattleFlipOneState::OnEnter(Machine& machine) {
    auto& battle = machine.Main();
    const Card card = battle.pileSystem->FlipOne(true);
    // The turned card becomes the round's starting card before it is shown.
    battle.roundSystem->Prepare().SetOrigin(card);
    co_await battle.middleUIForm->DrawToDiscard(card);
    co_await ShowRing(machine, card.Suit);
}

Task<> BattleFlipOneState::OnResume(Machine& machine) {
    const Card turned = machine.Main().pileSystem->LastDiscardInfo().card;
    // A card on the discard pile is the one already turned, so only the ring is left to set.
    // Turning another would take a second card from the draw pile.
    return turned.IsNotNull() ? ShowRing(machine, turned.Suit) : OnEnter(machine);
}

Task<> BattleFlipOneState::ShowRing(Machine& machine, ESuit suit) {
    // Both the fresh and the resumed path end here, so the ring starts out clockwise and in the
    // suit of the turned card either way.
    auto& ring = *machine.Main().ring;
    ring.SetPlayOrderRotDic(EPlayOrder::Clockwise);
    co_await ring.ChangeSuit(suit);
    machine.ChangeState<BattleStepState>().Forget();
}

}  // namespace Main
