// The states of one seat's turn, from `Step` to `TurnOver`.
#pragma once

#include "battle/state/BaseBattleControllerState.h"
#include "battle/state/HandSelection.h"

namespace Main {

/// Passes the turn to the next seat.
class BattleStepState : public BaseBattleControllerState<BattleStepState, ERoundState::Step> {
    void RegisterEvent(Machine& machine) override;
    Task<> OnEnter(Machine& machine) override;
    Task<> OnResume(Machine& machine) override { return OpenTurn(machine); }
    static Task<> OpenTurn(Machine& machine);
};

/// The base of the two states in which the human builds a play out of cards of the hand.
template <class T, ERoundState Number>
class BaseSelectionState : public BaseBattleControllerState<T, Number> {
protected:
    using Machine = BattleControllerStateMachine;

    virtual void PlayerSelectValidCard(Machine& machine, Card card) = 0;
    virtual void PlayerSelectWaitingCard(Machine& machine, Card card) = 0;
    virtual void PlayerConfirmWaitingCard(Machine& machine) = 0;

    /// Handles an event only on the human's turn, and only while input is accepted.
    template <class Event>
    void ListenToHuman(Machine& machine, std::function<void(const Event&)> handler) {
        if (!machine.Main().IsHumanTurn()) return;
        this->template Listen<Event>([this, handler](const Event& event) {
            if (interactable) handler(event);
        });
    }

    void RegisterEvent(Machine& machine) override {
        namespace Events = BattleControllerEvents;
        interactable = false;
        selection.Begin(machine.Main());
        ListenToHuman<Events::SelectValidCard>(
            machine, [this, &machine](const auto& event) { PlayerSelectValidCard(machine, event.SelectedCard); });
        ListenToHuman<Events::SelectWaitingCard>(
            machine, [this, &machine](const auto& event) { PlayerSelectWaitingCard(machine, event.SelectedCard); });
        ListenToHuman<Events::ConfirmWaitingCard>(machine,
                                                  [this, &machine](const auto&) { PlayerConfirmWaitingCard(machine); });
        ListenToHuman<Events::MoveCardBack>(machine, [this](const auto&) { selection.LayOut().Forget(); });
        ListenToHuman<Events::PlayerMovingCard>(
            machine, [this](const auto& event) { selection.LayOutAround(event.movingCard, event.playable); });
    }

    HandSelection selection;
    bool interactable = false;
};

/// The seat decides: it is skipped, plays or draws.
class BattleDispatcherState : public BaseSelectionState<BattleDispatcherState, ERoundState::Dispatcher> {
    void RegisterEvent(Machine& machine) override;
    Task<> OnEnter(Machine& machine) override;
    static void HintDrawCard(Machine& machine);
    static void AIDispatcherStrategy(Machine& machine);

    void PlayerDrawCard(Machine& machine);
    void PlayerSelectValidCard(Machine& machine, Card card) override;
    void PlayerSelectWaitingCard(Machine& machine, Card card) override;
    void PlayerConfirmWaitingCard(Machine& machine) override;
    void OfferConfirm(Machine& machine);
    void PlayCardConfirm(Machine& machine);
};

/// The seat takes the pending forced draw, or one card.
class BattleDrawState : public BaseBattleControllerState<BattleDrawState, ERoundState::Draw> {
    Task<> OnEnter(Machine& machine) override;
    Task<> OnResume(Machine& machine) override;
    Task<> FinishDraw(Machine& machine, DrawCardInfo draw, bool forced);
};

/// The seat may play the card that it chose to draw. A computer seat always does.
class BattleDecideDrawPlayState : public BaseSelectionState<BattleDecideDrawPlayState, ERoundState::DrawPlay> {
    void RegisterEvent(Machine& machine) override;
    Task<> OnEnter(Machine& machine) override;
    Task<> OnExit(Machine& machine) override;
    void AIDrawPlay(Machine& machine);

    void PlayerSelectValidCard(Machine& machine, Card card) override;
    void PlayerSelectWaitingCard(Machine& machine, Card card) override;
    void PlayerConfirmWaitingCard(Machine& machine) override;
    void PlayerCancelPlayDrawCard(Machine& machine);
};

/// The seat is skipped.
class BattlePassState : public BaseBattleControllerState<BattlePassState, ERoundState::Pass> {
    Task<> OnEnter(Machine& machine) override;
};

/// Carries out the play that was decided.
class BattlePlayCardState : public BaseBattleControllerState<BattlePlayCardState, ERoundState::Play> {
    Task<> OnEnter(Machine& machine) override;
    Task<> OnResume(Machine& machine) override;
    static void PlayUpdateAIInfo(Machine& machine, EUnit player, const CardPlayInfo& play);
};

/// Ends the round, or settles what the turn left open: the colour, the ONE call, the direction and the card's effect.
class BattleTurnOverState : public BaseBattleControllerState<BattleTurnOverState, ERoundState::TurnOver> {
    void RegisterEvent(Machine& machine) override;
    Task<> OnEnter(Machine& machine) override;
    Task<> OnResume(Machine& machine) override;

    static void TurnOverClear(Machine& machine);
    Task<> CheckPlayerCustomSuit(Machine& machine);
    void PlayerDecideCustomSuit(Machine& machine, ESuit suit);
    static void CheckAICustomSuit(Machine& machine);
    Task<> CheckUnitCallOne(Machine& machine);
    Task<> DrawOnePenalty(Machine& machine, int cards);
    Task<> CheckPlayOrder(Machine& machine);
    static void PlayUnitRotate(Machine& machine);

    /// The human's pick of a colour, while one is awaited.
    std::optional<CompletionSource<>> source;
};

}  // namespace Main
