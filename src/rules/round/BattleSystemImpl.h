// The battle system, and the state machine that it owns.
#pragma once

#include "SimpleFramework/common/IReference.h"
#include "SimpleFramework/state/StateMachine.h"
#include "engine/core/Architecture.h"
#include "rules/round/IBattleSystem.h"

namespace Main {

class IBattleRuleInfo;

class BattleSystemImpl final : public System, public IBattleSystem {
public:
    int TargetScore() const override;

private:
    void OnInit() override;

    IBattleRuleInfo* ruleInfo = nullptr;
};

/// It has no states: the flow of a battle runs in the battle controller's machine, where the table is.
class BattleMachine final : public StateMachine<BattleMachine, BattleSystemImpl>, public IReference {
public:
    BattleSystemImpl& Main() override { return *system; }
    void SetSystem(BattleSystemImpl& owner) { system = owner; }
    void Clear() override { system = nullptr; }

private:
    Ref<BattleSystemImpl> system;
};

}  // namespace Main
