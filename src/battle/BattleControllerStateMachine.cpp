/*
 * Ties the generic state machine to the battle's controller, and adds switching the flow on and
 * off, saving, and re-entering a stored state. `SetController` has to come before the rest,
 * because `Main` and `Save` dereference the controller. A resumed entry is marked by a flag that
 * `TakeResume` reads and resets.
 */
#include "battle/BattleControllerStateMachine.h"

#include "battle/BattleController.h"
#include "battle/state/PrepareStates.h"
#include "battle/state/SettleStates.h"
#include "battle/state/TurnStates.h"
#include "common/IPersistenceUtility.h"

namespace Main {

BattleController& BattleControllerStateMachine::Main() {
    return *controller;
}

void BattleControllerStateMachine::SetController(BattleController& owner) {
    controller = owner;
}

void BattleControllerStateMachine::SetEnable(bool value) {
    // The flag changes before the state is told, so its handler already finds the machine
    // disabled.
    isEnable = value;
    if (value || !Current()) return;
    // A state that does not implement `IBattleControllerState` is passed over.
    if (auto* state = dynamic_cast<IBattleControllerState*>(Current()->value)) state->OnUnenable(*this);
}

void BattleControllerStateMachine::Save() {
    // The round time is archived first, so that the save includes it.
    controller->Round().ArchiveRoundTime();
    controller->persistenceUtility->Save();
}

void BattleControllerStateMachine::ResumeState(ERoundState state) {
    using Self = BattleControllerStateMachine;
    // In the order of `ERoundState`.
    static constexpr std::array Entries{
        &Self::EnterState<BattlePrepareState>,        &Self::EnterState<BattleShuffleState>,
        &Self::EnterState<BattleSelectDealerState>,   &Self::EnterState<BattleDealState>,
        &Self::EnterState<BattleFlipOneState>,        &Self::EnterState<BattleStepState>,
        &Self::EnterState<BattleDispatcherState>,     &Self::EnterState<BattleDrawState>,
        &Self::EnterState<BattleDecideDrawPlayState>, &Self::EnterState<BattlePassState>,
        &Self::EnterState<BattlePlayCardState>,       &Self::EnterState<BattleTurnOverState>,
        &Self::EnterState<BattleRoundOverState>,      &Self::EnterState<BattleOverState>};
    // Set before the entry, so that the state being entered can already learn from `TakeResume`
    // that it continues a saved battle.
    resuming = true;
    (this->*Entries.at(static_cast<std::size_t>(state)))().Forget();
}

}  // namespace Main
