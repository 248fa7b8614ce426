// The opening of a turn, and the seat's decision.
#include "app/service/AppState.h"
#include "battle/state/TurnStates.h"
#include "rules/ai/IAISystem.h"
#include "table/form/BattleTopUIForm.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {

// The listener stands in both stepping modes. OpenTurn settles whether the state moves on by
// itself or stays here until this event arrives.
void BattleStepState::RegisterEvent(Machine& machine) {
    Listen<BattleControllerEvents::ManualStep>(
        [&machine](const auto&) { machine.ChangeState<BattleDispatcherState>().Forget(); });
}

// The seat moves on here and not in OpenTurn, because OnResume calls OpenTurn alone. A resumed
// step would otherwise pass over a seat.
Task<> BattleStepState::OnEnter(Machine& machine) {
    machine.Main().roundSystem->Going_Step().Step();
    return OpenTurn(machine);
}

Task<> BattleStepState::OpenTurn(Machine& machine) {
    auto& battle = machine.Main();
    // A draw or a skip leaves this false. BattlePlayCardState sets it to true, and the end of the
    // turn reads it to decide whether the ONE check and the card effects apply.
    battle.context.AddContext(ContextKey::IsTurnPlayed, false);
    battle.middleUIForm->HidePunch();
    battle.topUIForm->ClearCardPlayHint();  // The last turn of a round or of a battle leaves its hint behind.
    SendEvent<BattleControllerEvents::StepStart>();
    // With manual stepping on, a computer seat stops here until ManualStep comes.
    if (battle.IsHumanTurn() || !Service<AppState>().stepManual) machine.ChangeState<BattleDispatcherState>().Forget();
    return {};
}

void BattleDispatcherState::RegisterEvent(Machine& machine) {
    BaseSelectionState::RegisterEvent(machine);
    ListenToHuman<BattleControllerEvents::DrawCard>(machine,
                                                    [this, &machine](const auto&) { PlayerDrawCard(machine); });
}

Task<> BattleDispatcherState::OnEnter(Machine& machine) {
    auto& battle = machine.Main();
    interactable = true;
    battle.middleUIForm->PlayerPlaying(battle.Round().CurrentUnit(), true);
    if (battle.IsHumanTurn()) machine.Save();

    // A forced draw brings a skip with it, and yet the seat may answer it.
    const bool mustDraw = battle.Round().CurrentEnv().drawNum > 0;
    // With drawNum at 2 the skip is passed over here and used up later in FinishDraw. With drawNum
    // at 0 and a skip pending, the turn goes straight to the Pass state.
    if (!mustDraw && battle.roundSystem->Going_Dispatcher().IsForcePass()) {
        machine.ChangeState<BattlePassState>().Forget();
        co_return;
    }
    if (!battle.IsHumanTurn()) co_return AIDispatcherStrategy(machine);

    HintDrawCard(machine);
    // Choosing no main card fills the list with every legal card, so canPlay can be read only
    // after this call.
    selection.ChooseMain(Card::None);
    const bool canPlay = selection.Cards().HasCards();
    // The pile is lit for a pending draw as well as for a hand with nothing to play, while the
    // guide runs in the second case alone.
    if (mustDraw || !canPlay) battle.middleUIForm->ShowDrawPileHint(true);
    if (!canPlay) co_await battle.topUIForm->TryGuideForceDrawCard();
    co_await selection.LayOut();
}

void BattleDispatcherState::HintDrawCard(Machine& machine) {
    machine.Main().middleUIForm->ShowArrows(true);
}

void BattleDispatcherState::AIDispatcherStrategy(Machine& machine) {
    auto& battle = machine.Main();
    const EUnit unit = battle.Round().CurrentUnit();
    if (battle.roundSystem->Going_Dispatcher().HasValidCard(unit)) {
        // The decision must be in the context before the state changes, since BattlePlayCardState
        // reads it on entry.
        battle.context.AddContext(ContextKey::CardDecideToPlay, battle.aiSystem->DecideToPlay(unit));
        machine.ChangeState<BattlePlayCardState>().Forget();
    } else {
        machine.ChangeState<BattleDrawState>().Forget();
    }
}

void BattleDispatcherState::PlayerDrawCard(Machine& machine) {
    // Staged companions block the draw until they are taken back.
    if (!selection.Cards().Followed.empty()) return;
    auto& top = *machine.Main().topUIForm;
    top.TryCloseGuide();
    top.SetConfirmUsable(false);
    machine.ChangeState<BattleDrawState>().Forget();
}

void BattleDispatcherState::PlayerSelectValidCard(Machine& machine, Card card) {
    // This is a reference, so the test for a lone card below sees the selection as the tap has
    // left it.
    const CardPlayableInfo& cards = selection.Cards();
    // Tapping the main card again clears the choice. With no main card yet, a legal card becomes
    // it. Any other tap adds or removes a companion, and a refused one changes nothing.
    if (card == cards.Main) {
        selection.ChooseMain(Card::None);
    } else if (!cards.Main.IsNotNull() && Contains(cards.Followable, card)) {
        selection.ChooseMain(card);
    } else if (!selection.ToggleCompanion(card)) {
        return;
    }
    selection.Stage();
    // A main card with nothing to go with it is played at once, without waiting for a
    // confirmation.
    const bool standsAlone = cards.Main.IsNotNull() && cards.PlayableCount() == 1;
    if (standsAlone) {
        PlayCardConfirm(machine);
    } else {
        OfferConfirm(machine);
    }
}

void BattleDispatcherState::PlayerSelectWaitingCard(Machine& machine, Card card) {
    // Taking the main card back empties the whole row, because its companions were chosen to go
    // with it. Another card goes back alone, if the main card lets it.
    if (card == selection.Cards().Main) {
        selection.ChooseMain(Card::None);
    } else if (!selection.CheckWaitingFollowBackable(card)) {
        return;
    }
    selection.Stage();
    OfferConfirm(machine);
}

void BattleDispatcherState::PlayerConfirmWaitingCard(Machine& machine) {
    if (selection.Cards().HasWaitingCards()) PlayCardConfirm(machine);
}

void BattleDispatcherState::OfferConfirm(Machine& machine) {
    machine.Main().topUIForm->SetConfirmUsable(selection.Cards().HasWaitingCards());
    selection.LayOut().Forget();
}

void BattleDispatcherState::PlayCardConfirm(Machine& machine) {
    // Input is shut off first, so that a tap arriving while the state changes cannot alter or
    // repeat the play.
    interactable = false;
    machine.Main().topUIForm->SetConfirmUsable(false);
    selection.Commit();
    machine.ChangeState<BattlePlayCardState>().Forget();
}

}  // namespace Main
