// The states that close a round and a battle. Each opens a popup and waits for its answer.
#pragma once

#include "battle/state/BaseBattleControllerState.h"

namespace Main {

class BattleRoundOverState : public BaseBattleControllerState<BattleRoundOverState, ERoundState::RoundOver> {
    void RegisterEvent(Machine& machine) override;
    Task<> OnEnter(Machine& machine) override;
    Task<> OnResume(Machine& machine) override;
    Task<> ShowResult(Machine& machine, Settlement settlement, ExpItem expItem);
    static void RoundContinue(Machine& machine, BattleControllerEvents::RoundContinue answer);
};

class BattleOverState : public BaseBattleControllerState<BattleOverState, ERoundState::BattleOver> {
    void RegisterEvent(Machine& machine) override;
    Task<> OnEnter(Machine& machine) override;
};

}  // namespace Main
