// A turn in which the seat draws.
#include <algorithm>

#include "app/service/ISoundSystem.h"
#include "battle/state/TurnStates.h"
#include "rules/ai/IAISystem.h"
#include "rules/round/IGameEnvSystem.h"
#include "table/form/BattleTopUIForm.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {
namespace {

// Two and four cards have words of their own. Any other count, such as 6, gets the general word.
EWordSoundType ForcedDrawWord(int cards) {
    if (cards == 2) return EWordSoundType::ForceDrawTwo;
    return cards == 4 ? EWordSoundType::ForceDrawFour : EWordSoundType::ForceDraw;
}

}  // namespace

Task<> BattleDrawState::OnEnter(Machine& machine) {
    auto& battle = machine.Main();
    const EUnit unit = battle.Round().CurrentUnit();
    const int pending = battle.Round().CurrentEnv().drawNum;
    const bool forced = pending > 0;
    // A pending count of 4 gives a forced draw of four cards, and a count of 0 gives a draw of one
    // card by choice.
    const DrawCardInfo draw = battle.BeginDraw(forced ? pending : 1, forced);
    if (battle.IsHumanTurn()) battle.HideDrawHints();

    // The tasks are gathered first and awaited together, so the plus icon of a forced draw plays
    // alongside the cards and the turn waits for both.
    std::vector drawCardTasks{battle.StepDrawToHand(draw, unit)};
    if (forced) {
        battle.soundSystem->PlaySoundEffect(ForcedDrawWord(pending));
        drawCardTasks.push_back(battle.middleUIForm->PlayPlusIcon());
    }
    // The mark of a seat with one card goes out, as the hand is growing again.
    battle.middleUIForm->SetOneEffectActive(unit, false);
    co_await WhenAll(std::move(drawCardTasks));
    co_await FinishDraw(machine, draw, forced);
}

Task<> BattleDrawState::OnResume(Machine& machine) {
    const auto drawn = machine.Main().journal.GetDraw();
    // A draw in the journal means that the cards have left the pile, so only the finish is run,
    // with those cards. Drawing again would give the seat too many. With no such entry the state
    // starts from the beginning.
    return drawn ? FinishDraw(machine, {.BeforeReshuffle = drawn->cards}, drawn->forced) : OnEnter(machine);
}

Task<> BattleDrawState::FinishDraw(Machine& machine, DrawCardInfo draw, bool forced) {
    auto& battle = machine.Main();
    const EUnit unit = battle.Round().CurrentUnit();
    // This uses up the skip that came with a forced draw, which the dispatcher let through so that
    // the seat could answer.
    battle.gameEnvSystem->ReduceForcePass();
    if (forced) {
        // The cards are taken into the hand here only for a forced draw. After a draw by choice
        // the next state first looks for a card that can be played.
        if (battle.IsHumanTurn()) co_await battle.TakeDrawnCardsIntoHand(draw);
        battle.EndDraw(draw.DrawCounts());
        machine.ChangeState<BattleTurnOverState>().Forget();
    } else {
        // Only a draw by choice is reported together with the leading suit; a forced one says
        // nothing of what the seat holds.
        battle.aiSystem->ColorDrawAIInfoUpdate(unit, battle.Round().CurrentLeader().Suit);
        battle.EndDraw(draw.DrawCounts());
        // The next state reads the draw from the context on entry, so it has to be stored before
        // the change.
        battle.context.AddContext(ContextKey::DrawToPlayCard, draw);
        machine.ChangeState<BattleDecideDrawPlayState>().Forget();
    }
}

void BattleDecideDrawPlayState::RegisterEvent(Machine& machine) {
    BaseSelectionState::RegisterEvent(machine);
    ListenToHuman<BattleControllerEvents::CancelPlayDrawCard>(
        machine, [this, &machine](const auto&) { PlayerCancelPlayDrawCard(machine); });
}

Task<> BattleDecideDrawPlayState::OnEnter(Machine& machine) {
    auto& battle = machine.Main();
    const auto draw = battle.context.GetContext<DrawCardInfo>(ContextKey::DrawToPlayCard);
    const CardList drawn = draw.GetCards();
    const Card leader = battle.Round().CurrentLeader();
    // The first drawn card that follows the leader is the one offered. If none does, the turn ends
    // without a decision.
    const auto playable = std::ranges::find_if(drawn, [&](const Card& card) { return card.Follows(leader); });
    if (playable == drawn.end()) {
        if (battle.IsHumanTurn()) {
            co_await battle.TakeDrawnCardsIntoHand(draw, BattleController::EScoreCount::OnceCardsLand);
        }
        machine.ChangeState<BattleTurnOverState>().Forget();
        co_return;
    }

    // The drawn card becomes the main card, and its companions are worked out from the hand. A
    // computer seat then plays that selection as it stands.
    selection.ChooseMain(*playable);
    if (!battle.IsHumanTurn()) co_return AIDrawPlay(machine);

    // Input opens only once there is a card to decide on. Until then the human's events are
    // dropped.
    interactable = true;
    battle.topUIForm->SetConfirmUsable(true);
    battle.topUIForm->SetCancelUsable(true);
    selection.Stage();
    co_await selection.LayOut();
}

Task<> BattleDecideDrawPlayState::OnExit(Machine& machine) {
    // Hiding the buttons on exit covers confirming, cancelling and the turns in which no decision
    // was offered.
    machine.Main().HideDecisionButtons();
    return {};
}

void BattleDecideDrawPlayState::AIDrawPlay(Machine& machine) {
    machine.Main().context.AddContext(ContextKey::CardDecideToPlay, selection.Cards().ToPlayInfo());
    machine.ChangeState<BattlePlayCardState>().Forget();
}

void BattleDecideDrawPlayState::PlayerSelectValidCard(Machine&, Card card) {
    if (!selection.ToggleCompanion(card)) return;
    selection.Stage();
    selection.LayOut().Forget();
}

void BattleDecideDrawPlayState::PlayerSelectWaitingCard(Machine&, Card card) {
    // The drawn card stays the main card for as long as this state lasts. To decline it, the human
    // cancels.
    if (card == selection.Cards().Main || !selection.CheckWaitingFollowBackable(card)) return;
    selection.Stage();
    selection.LayOut().Forget();
}

void BattleDecideDrawPlayState::PlayerConfirmWaitingCard(Machine& machine) {
    interactable = false;
    machine.Main().gameEnvSystem->SetCallOne();  // Playing a drawn card never costs the penalty.
    selection.Commit();
    machine.ChangeState<BattlePlayCardState>().Forget();
}

void BattleDecideDrawPlayState::PlayerCancelPlayDrawCard(Machine& machine) {
    interactable = false;
    // The staged cards return to the hand, the drawn one among them, and the turn ends as one in
    // which nothing was played.
    selection.Abandon();
    machine.ChangeState<BattleTurnOverState>().Forget();
}

}  // namespace Main
