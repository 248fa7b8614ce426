// The five states that open a round.
#pragma once

#include "battle/state/BaseBattleControllerState.h"

namespace Main {

// Entered again after a finished round and after a finished battle, so it has to clear what either
// leaves behind.
class BattlePrepareState : public BaseBattleControllerState<BattlePrepareState, ERoundState::Prepare> {
    Task<> OnEnter(Machine& machine) override;
};

class BattleShuffleState : public BaseBattleControllerState<BattleShuffleState, ERoundState::Shuffle> {
    Task<> OnEnter(Machine& machine) override;
};

// Plays no animation and moves on at once.
class BattleSelectDealerState : public BaseBattleControllerState<BattleSelectDealerState, ERoundState::SelectDealer> {
    Task<> OnEnter(Machine& machine) override;
};

// Resuming depends on whether the hands are still empty.
class BattleDealState : public BaseBattleControllerState<BattleDealState, ERoundState::Deal> {
    Task<> OnEnter(Machine& machine) override;
    Task<> OnResume(Machine& machine) override;
};

// Entering and resuming share ShowRing, which sets the ring and starts the first turn.
class BattleFlipOneState : public BaseBattleControllerState<BattleFlipOneState, ERoundState::Flip> {
    Task<> OnEnter(Machine& machine) override;
    Task<> OnResume(Machine& machine) override;
    Task<> ShowRing(Machine& machine, ESuit suit);
};

}  // namespace Main
