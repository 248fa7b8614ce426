// The flow of a battle: one state for each round state.
#pragma once

#include "SimpleFramework/state/StateMachine.h"
#include "rules/definition/Enums.h"

namespace Main {

class BattleController;

/// Its scope is the battle's: every state's coroutines join it, and a new game cancels it.
class BattleControllerStateMachine : public StateMachine<BattleControllerStateMachine, BattleController> {
public:
    BattleController& Main() override;
    void SetController(BattleController& owner);

    /// While it is false, entering and leaving a state do nothing.
    bool IsEnable() const { return isEnable; }
    /// False also makes the current state drop its handlers.
    void SetEnable(bool value);

    /// Brings the round timer up to date, and saves.
    void Save();

    /// Enters the state in which a saved battle was left.
    void ResumeState(ERoundState state);
    /// True once, for the entry that `ResumeState` makes.
    bool TakeResume() { return std::exchange(resuming, false); }

private:
    Ref<BattleController> controller;
    bool isEnable = false;
    bool resuming = false;
};

}  // namespace Main
